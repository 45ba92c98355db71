#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/QuadBatcher.h"
#include "platform/render/RenderSupport.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class GpuProgram;
class GpuSurface;

/// A rectangle of pixels to draw into: a whole page, or a part of the window.
struct RenderTarget {
    TexturePage* page = nullptr;
    Rect viewport; ///< From the top left corner.
    int windowHeight = 0;

    [[nodiscard]] static RenderTarget of(TexturePage& page);
    [[nodiscard]] static RenderTarget window(const Rect& viewport, int windowHeight);
};

/// A quad in its place on the stage.
struct StageQuad {
    TexturePage* page = nullptr;    ///< Null for a solid colour.
    Rect frame;                     ///< In pixels of the page.
    std::array<Point3D, 4> corners; ///< Homogeneous: each lies at (x / z, y / z).
    Color color = COLOR_WHITE;
    double alpha = 1;
    BlendMode blendMode = BlendMode::NORMAL;
    bool opaque = false;
};

/// Draws batches of quads with OpenGL ES 3. Its context must be current for as long as it lives.
///
/// Colours are premultiplied, so additive quads are ordinary ones with an alpha of 0 and share their draw calls. Large
/// opaque quads are drawn without blending, which is what counts on a software renderer.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void clear(const RenderTarget& target, Color color, double alpha);
    /// Starts drawing a stage of `size` points over the whole target. Passes do not nest; one that an exception cut
    /// short is forgotten.
    [[nodiscard]] RenderSupport& beginPass(const RenderTarget& target, Point size, Point3D camera);
    void endPass();
    /// Waits until the GPU has drawn all that it was given.
    void finish();
    /// The target's pixels. Without `withAlpha` they are opaque, as a screen would show them.
    [[nodiscard]] Bitmap read(const RenderTarget& target, bool withAlpha);

    /// The pixels that quads covered, each counted by its bounding box: what a software renderer pays for.
    struct Coverage {
        double blended = 0;
        double unblended = 0;
    };

    /// Both since the last reset.
    [[nodiscard]] int drawCount() const { return drawCount_; }
    [[nodiscard]] const Coverage& coverage() const { return coverage_; }
    void resetDrawCount() {
        drawCount_ = 0;
        coverage_ = {};
    }

private:
    friend class RenderSupport;
    struct Gpu;

    /// The pass's own target, or above it the picture that a filter will read.
    struct Layer {
        RenderTarget target;
        std::optional<Rect> drawn; ///< The box around what was drawn into it, in pixels.
    };

    void submit(const StageQuad& quad);
    void setClip(const std::optional<Rect>& stageRect);
    void beginLayer();
    void endLayer(const FragmentFilter& filter);

    void addToBatch(const QuadBatcher::State& state, const QuadVertices& vertices, const Rect& bounds);
    /// Draws what has been collected, through the filter if one is given.
    void flush(const FragmentFilter* filter = nullptr);
    void bind(const RenderTarget& target);
    void useProgram(const FragmentFilter* filter, bool textured, const RenderTarget& target);
    GpuSurface& surfaceOf(TexturePage& page);

    std::unique_ptr<Gpu> gpu_;
    RenderSupport support_;
    QuadBatcher batcher_;
    std::vector<Layer> layers_;
    std::vector<std::unique_ptr<TexturePage>> layerPages_; ///< Kept from frame to frame.
    Rect area_;                                            ///< The pass's pixels, from (0, 0).
    Point pixelsPerPoint_;
    Rect clip_;
    int drawCount_ = 0;
    Coverage coverage_;
};

} // namespace platform
