/*
 * Draws a texture over the rectangle inherited from Quad, which changes size only on request, not
 * with the texture.
 */
#include "platform/display/Image.h"

#include "platform/core/Error.h"
#include "platform/render/RenderSupport.h"

namespace platform {

Image::Image(const Ref<Texture>& texture) : Quad(0, 0) {
    // Must come before readjustSize(), which reads the texture without a null check.
    setTexture(texture);
    readjustSize();
}

void Image::setTexture(const Ref<Texture>& texture) {
    if (!texture) throw ArgumentError("Texture cannot be null");
    texture_ = texture;
}

void Image::readjustSize() { setSize(texture_->width(), texture_->height()); }

void Image::render(RenderSupport& support, double parentAlpha) {
    support.drawTexture(*texture_, area(), color(), parentAlpha * alpha());
}

} // namespace platform
