#pragma once

#include "platform/display/Quad.h"
#include "platform/render/Texture.h"

namespace platform {

/// A quad that shows a texture, tinted by its colour. Disposing the image leaves the texture alone.
class Image : public Quad {
public:
    /// As large as the texture. Throws ArgumentError for null.
    explicit Image(const Ref<Texture>& texture);

    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }
    /// The rectangle stays: the new picture is stretched over it. Throws ArgumentError for null.
    void setTexture(const Ref<Texture>& texture);
    /// Fits the rectangle to the present texture.
    void readjustSize();

    void render(RenderSupport& support, double parentAlpha) override;

private:
    Ref<Texture> texture_;
};

} // namespace platform
