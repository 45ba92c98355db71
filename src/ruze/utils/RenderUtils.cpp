/*
 * Builds textures by painting a bitmap in memory and uploading it, and takes pictures through the
 * current display. The capture and render-to-texture methods first pass through
 * displayWithContext(), so they fail with an Error before touching their target.
 */
#include "ruze/utils/RenderUtils.h"

#include "platform/display/Display.h"
#include "platform/display/RenderTexture.h"
#include "platform/render/ImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace ruze {

using platform::Bitmap;
using platform::Display;

namespace {

/// A disc gets this many pixels to a point, so that its edge stays round on a dense screen.
constexpr int DISC_DETAIL = 4;

// A missing display and a display without a context raise the same error, so callers can use the
// result without a further test.
Display& displayWithContext() {
    Display* display = Display::current();
    if (!display || !display->hasContext()) throw platform::Error("[RenderUtils] there is no GPU context");
    return *display;
}

} // namespace

Ref<Texture> RenderUtils::getTexture(int width, int height, Color color) {
    Bitmap bitmap(width, height);
    bitmap.fillRect(0, 0, width, height, color);
    return Texture::fromBitmap(std::move(bitmap));
}

Ref<Texture> RenderUtils::getCircleTexture(int radius, Color color) {
    // A radius of 10 is painted as 40 pixels in a square of 80, and the texture's scale of 4
    // brings that back to 20 points across.
    const int pixelRadius = radius * DISC_DETAIL;
    Bitmap bitmap(2 * pixelRadius, 2 * pixelRadius);
    bitmap.fillCircle(pixelRadius, pixelRadius, pixelRadius, color);
    return Texture::fromBitmap(std::move(bitmap), DISC_DETAIL);
}

Bitmap RenderUtils::takeScreenShot(double scale, bool transparent) {
    return displayWithContext().capture({.transparent = transparent, .nativeStage = false, .scale = scale});
}

Bitmap& RenderUtils::takeScreenShot(Bitmap& destination, double scale, bool transparent) {
    const Bitmap picture = takeScreenShot(scale, transparent);
    // The loops follow the picture's size, so pixels of a larger destination beyond its edges keep
    // their old content.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) destination.setPixel(x, y, picture.pixel(x, y));
    return destination;
}

std::vector<std::uint8_t> RenderUtils::encodeBitmapAsJPG(const Bitmap& bitmap, int quality) {
    return platform::encodeJpeg(bitmap, quality);
}

void RenderUtils::saveBitmapAsJPG(const Bitmap& bitmap, int quality) {
    platform::Runtime::current().saveFile(encodeBitmapAsJPG(bitmap, quality), "image.jpg");
}

void RenderUtils::renderToTexture(platform::RenderTexture& texture, Sprite& sprite, double scaleX, double scaleY,
                                  bool useClearColor, Color clearColor) {
    const Stage& stage = displayWithContext().stage();
    if (useClearColor) texture.clear(clearColor, 0);
    // Maps the stage's size to the texture's: with scale 1, a stage 1024 wide and a texture 256
    // wide give a factor of 0.25. The axes are computed separately, so differing proportions
    // stretch the content.
    texture.draw(sprite, Matrix::scaling(scaleX * texture.width() / stage.stageWidth(),
                                         scaleY * texture.height() / stage.stageHeight()));
}

} // namespace ruze
