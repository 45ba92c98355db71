/*
 * Draws a texture as a three-by-three grid whose corners keep their size while the rest stretches.
 * The textures object cuts the nine pieces once, and the panels that hold it only work out where
 * those pieces land. Each drawing derives the grid anew from the current area and texture scale,
 * so the setters need no refresh.
 */
#include "platform/display/Scale9Image.h"

#include "platform/core/Error.h"
#include "platform/render/RenderSupport.h"

namespace platform {

namespace {

/// The four cuts across a length: its start, the two sides of the middle, and its end.
using Cuts = std::array<double, 4>;

/// Borders that do not fit share the length in proportion.
Cuts cutsOf(double length, double before, double after) {
    // With length 30 and borders of 20 and 40, fit is 0.5 and the cuts are 0, 10, 10, 30: the
    // middle closes to nothing and the borders do not cross.
    const double fit = before + after > length ? length / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

Rect cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return Rect::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

Scale9Textures::Scale9Textures(const Ref<Texture>& texture, const Rect& middle) : texture_(texture), middle_(middle) {
    // Checked before the cuts, which read the texture's size.
    if (!texture) throw ArgumentError("Texture cannot be null");
    const Cuts columns{0, middle.x, middle.right(), texture->width()};
    const Cuts rows{0, middle.y, middle.bottom(), texture->height()};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            pieces_[row][column] = texture->subTexture(cell(columns, rows, column, row));
}

Scale9Image::Scale9Image(Ref<Scale9Textures> textures, double textureScale)
    : textures_(std::move(textures)), textureScale_(textureScale) {
    if (textures_) setSize(textures_->texture()->width() * textureScale, textures_->texture()->height() * textureScale);
}

Rect Scale9Image::getBounds(const DisplayObject* targetSpace) const { return boundsOf(area_, targetSpace); }

void Scale9Image::render(RenderSupport& support, double parentAlpha) {
    if (!textures_ || area_.isEmpty()) return;
    // Two opposite corner pieces carry all four border sizes: the first the left and top, the last
    // the right and bottom.
    const Texture& first = textures_->piece(0, 0);
    const Texture& last = textures_->piece(2, 2);
    const Cuts columns = cutsOf(area_.width, first.width() * textureScale_, last.width() * textureScale_);
    const Cuts rows = cutsOf(area_.height, first.height() * textureScale_, last.height() * textureScale_);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            support.drawTexture(textures_->piece(column, row), cell(columns, rows, column, row), color_,
                                parentAlpha * alpha());
}

} // namespace platform
