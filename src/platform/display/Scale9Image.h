#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

#include <array>

namespace platform {

/// A texture cut into nine pieces by a middle rectangle.
class Scale9Textures final : public Object {
public:
    /// `middle` is in the texture's points. Throws ArgumentError for a null texture.
    Scale9Textures(const Ref<Texture>& texture, const Rect& middle);

    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }
    [[nodiscard]] const Rect& middle() const { return middle_; }
    [[nodiscard]] const Texture& piece(std::size_t column, std::size_t row) const { return *pieces_[row][column]; }

private:
    Ref<Texture> texture_;
    Rect middle_;
    std::array<std::array<Ref<Texture>, 3>, 3> pieces_;
};

/// A panel of any size: the corners keep theirs, the edges and the middle stretch. Setting its width or height resizes
/// it and leaves the scale alone.
class Scale9Image : public DisplayObject {
public:
    /// As large as the texture at first. `textureScale` scales the corners. With null textures it is an empty panel.
    explicit Scale9Image(Ref<Scale9Textures> textures, double textureScale = 1);

    [[nodiscard]] const Ref<Scale9Textures>& textures() const { return textures_; }
    [[nodiscard]] double textureScale() const { return textureScale_; }
    void setTextureScale(double scale) { textureScale_ = scale; }
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void setWidth(double width) override { area_.width = width; }
    void setHeight(double height) override { area_.height = height; }
    void setSize(double width, double height) { area_ = {0, 0, width, height}; }

    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, double parentAlpha) override;

private:
    Ref<Scale9Textures> textures_;
    double textureScale_;
    Rect area_;
    Color color_ = COLOR_WHITE;
};

} // namespace platform
