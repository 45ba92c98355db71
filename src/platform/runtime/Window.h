#pragma once

#include "platform/runtime/Device.h"
#include "platform/runtime/InputEvent.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace platform {

class Display;

/// The SDL window with its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    struct Params {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Needs no display server, and nobody sees it.
        bool offScreen = false;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Throws `Error` when there is no display or no OpenGL ES 3.
    explicit Window(const Params& params);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// On a high-DPI screen this is more than was asked for.
    [[nodiscard]] Size pixelSize() const;
    [[nodiscard]] Device describeDevice() const;

    /// Appends what the player did since the last call, and keeps `display` fitted to the window.
    void pollEvents(Display& display, std::vector<InputEvent>& events);
    /// Sleeps until there is an event, at most that long.
    void waitForEvent(double seconds);
    /// While it is off, no input method gets between the keys and the game.
    void setTextInput(bool enabled);
    void showHandCursor(bool hand);
    void present();

    /// False when the system refuses.
    bool openInBrowser(const std::string& url);
    [[nodiscard]] std::string clipboardText() const;
    void setClipboardText(const std::string& text);

private:
    void open(const Params& params);
    void close();
    void showIcon();
    [[nodiscard]] std::optional<InputEvent> translate(const SDL_Event& event, const Display& display) const;
    [[nodiscard]] TouchChange mouseAt(int x, int y, TouchPhase phase, const Display& display) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
    bool showsHand_ = false;
    bool offScreen_ = false;
    Size fittedSize_;
};

} // namespace platform
