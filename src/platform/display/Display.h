#pragma once

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Bitmap.h"

#include <cstdint>
#include <memory>

namespace platform {

class Renderer;
class StatsDisplay;
class TouchProcessor;

enum class Cursor : std::uint8_t { ARROW, HAND };

/// All that is on screen: the game's stage, the native stage above it, their touches and their drawing.
///
/// The native stage covers the same area in a finer grid of its own. With quads, images of bitmaps and text in the
/// plain face it can show something before any asset has loaded. It gets only the touches that meet one of its objects.
class Display final : public Object {
public:
    struct Params {
        int stageWidth = 853;
        int stageHeight = 480;
        int nativeWidth = 1280;
        int nativeHeight = 720;
        /// True when a GL ES 3 context is current, and stays so until the display is disposed. Without one everything
        /// works but for pictures: render() does nothing and capture() throws.
        bool gpu = true;
    };

    struct CaptureOptions {
        bool transparent = false; ///< Uncovered areas are transparent instead of the stage's colour.
        bool nativeStage = true;
        double scale = 1; ///< Of the content, about the top left corner; the bitmap's size stays.
    };

    explicit Display(const Params& params);
    ~Display() override;

    /// The display made last; null once that is disposed.
    [[nodiscard]] static Display* current();

    [[nodiscard]] Stage& stage() const { return *stage_; }
    [[nodiscard]] Stage& nativeStage() const { return *nativeStage_; }

    /// In pixels; the native size at first. The stage is fitted into it, with black bars where the shapes differ.
    void setWindowSize(int width, int height);
    /// The pixels that the stage covers.
    [[nodiscard]] const Rect& viewport() const { return viewport_; }
    [[nodiscard]] int backBufferWidth() const { return static_cast<int>(viewport_.width); }
    [[nodiscard]] int backBufferHeight() const { return static_cast<int>(viewport_.height); }
    /// Pixels to a point.
    [[nodiscard]] double contentScaleFactor() const;
    [[nodiscard]] Point toStage(Point windowPixel) const;

    /// Dispatches a change of a finger or the mouse at once. After its end, the mouse goes on hovering.
    void touch(std::int64_t id, TouchPhase phase, Point stagePoint, bool isMouse = false);
    /// The mouse has left the window.
    void endHover();
    /// Ends every touch where it is.
    void endTouches();
    /// The pointer that the window should show. It falls back to the arrow before every touch event.
    [[nodiscard]] Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) { cursor_ = cursor; }

    /// One update: the enter-frame events of both stages. It advances no clock.
    void advanceTime(double passedTime);

    [[nodiscard]] bool hasContext() const { return renderer_ != nullptr; }
    /// Throws Error without a GPU.
    [[nodiscard]] Renderer& renderer() const;
    /// Draws a frame into the window; the caller presents it.
    void render();
    /// Of the last frame or capture.
    [[nodiscard]] int drawCount() const { return drawCount_; }
    /// Draws the stage into a bitmap of the back buffer's size, leaving the window alone.
    [[nodiscard]] Bitmap capture(const CaptureOptions& options);
    /// What the player sees.
    [[nodiscard]] Bitmap capture() { return capture(CaptureOptions{}); }

    /// A box with the frame rate, memory and draw calls. Switching it on puts it on top of the stage.
    [[nodiscard]] bool showStats() const;
    void setShowStats(bool show);

protected:
    void construct() override;
    void onDispose() override;

private:
    [[nodiscard]] Point toNative(Point stagePoint) const;

    Ref<Stage> stage_;
    Ref<Stage> nativeStage_;
    Ref<StatsDisplay> stats_;
    std::unique_ptr<TouchProcessor> touches_;
    std::unique_ptr<TouchProcessor> nativeTouches_;
    std::unique_ptr<Renderer> renderer_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    Rect viewport_;
    Cursor cursor_ = Cursor::ARROW;
    int drawCount_ = 0;
};

} // namespace platform
