#pragma once

#include "Bitmap.h"

#include <vector>

namespace baker {

struct Placement {
    std::size_t page = 0;
    Box box;
};

struct Packing {
    /// Each no larger than its content.
    std::vector<Bitmap> pages;
    /// In the order of the bitmaps given.
    std::vector<Placement> placements;
};

struct PackingRules {
    /// The longest side of a page. Every bitmap must fit, with its border.
    int pageSize = 0;
    /// The room kept around each bitmap, and filled with its outermost pixels.
    int border = 0;
    Pixel background;
};

[[nodiscard]] Packing pack(const std::vector<Bitmap>& bitmaps, const PackingRules& rules);

} // namespace baker
