/*
 * Makes a texture that display objects can be drawn into, cleared and read back. The size is given
 * in points, and blankTexture() works out the pixels behind it. Drawing, clearing and reading go
 * through the current display's renderer and need its GPU context: without one, draw() and clear()
 * do nothing, while toBitmap() throws.
 */
#include "platform/display/RenderTexture.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/TexturePage.h"

#include <cmath>

namespace platform {

namespace {

// A given scale wins over the display's, and without either a point is one pixel. With a viewport
// 1600 wide on a stage 800 wide, a width of 100 gets 200 pixels.
Texture::Params blankTexture(double width, double height, std::optional<double> scale) {
    if (!(width > 0 && height > 0)) throw ArgumentError("A render texture needs a size");
    Point pixelsPerPoint{scale.value_or(1), scale.value_or(1)};
    if (const Display* display = Display::current(); display && !scale) {
        // Each axis on its own, so that a stage-sized texture matches the screen pixel for pixel.
        pixelsPerPoint = {display->viewport().width / display->stage().stageWidth(),
                          display->viewport().height / display->stage().stageHeight()};
    }
    // At least one pixel each way, as a small size could round to 0. The frame is in pixels, the
    // trim in points.
    const Rect frame{0, 0, std::max(std::round(width * pixelsPerPoint.x), 1.0),
                     std::max(std::round(height * pixelsPerPoint.y), 1.0)};
    return {.page = std::make_shared<TexturePage>(toInt(frame.width), toInt(frame.height)),
            .frame = frame,
            .trim = {0, 0, width, height},
            .width = width,
            .height = height};
}

Display* displayWithGpu() {
    Display* display = Display::current();
    return display && display->hasContext() ? display : nullptr;
}

} // namespace

RenderTexture::RenderTexture(double width, double height, std::optional<double> scale)
    : Texture(blankTexture(width, height, scale)) {}

void RenderTexture::draw(DisplayObject& object, const std::optional<Matrix>& matrix, double alpha) {
    const Display* display = displayWithGpu();
    if (!display || !page()) return;
    Renderer& renderer = display->renderer();
    RenderSupport& support =
        renderer.beginPass(RenderTarget::of(*page()), {width(), height()}, display->stage().getCameraPosition());
    // As under a parent, for an object that replaces its own transform.
    support.pushMatrix();
    // A given matrix replaces the object's own instead of adding to it. The transforms of its
    // parents are not applied.
    support.prependMatrix(matrix.value_or(object.transformationMatrix()));
    object.renderWithEffects(support, alpha);
    renderer.endPass();
}

void RenderTexture::clear(Color color, double alpha) {
    const Display* display = displayWithGpu();
    if (display && page()) display->renderer().clear(RenderTarget::of(*page()), color, alpha);
}

Bitmap RenderTexture::toBitmap() const {
    const Display* display = displayWithGpu();
    // There is no picture to return here, so this cannot pass silently as draw() does.
    if (!display || !page()) throw Error("A render texture cannot be read without a GPU");
    return display->renderer().read(RenderTarget::of(*page()), true);
}

} // namespace platform
