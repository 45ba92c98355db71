#pragma once

#include "ruze/Prelude.h"

#include <initializer_list>
#include <ranges>
#include <vector>

namespace ruze {

/// Places display objects on a grid and answers the size of the block. A null entry keeps its slot empty. Fewer than
/// one item to a row or column raises ArgumentError.
class GridAlign {
public:
    /// `{a, b, c}`, or any range of handles or pointers to display objects.
    struct Items : std::vector<DisplayObject*> {
        Items(std::initializer_list<DisplayObject*> items) : vector(items) {}
        template <std::ranges::range Range>
        Items(const Range& items) {
            for (const auto& item : items) push_back(item);
        }
    };

    // In the regular grids each item's cell is its own size, so items of one size form an even grid.

    static Point left2Right(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX, int spacingY);
    static Point top2Bottom(const Items& items, int gridHeight, int offsetX, int offsetY, int spacingX, int spacingY);
    /// The first item of each row ends at `offsetX`.
    static Point right2Left(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX, int spacingY);
    /// An item's cell is the right and bottom edge of its bounds before it moves.
    static Point left2RightBoundary(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                    int spacingY);

    // In the irregular grids a column is as wide as its widest item, and a row as tall as its first.

    static Point left2RightIrregular(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                     int spacingY, HAlign horizontalAlign = HAlign::CENTER,
                                     VAlign verticalAlign = VAlign::CENTER);
    /// Unlike the others, this one places an item's bounds and not its origin.
    static Point top2BottomIrregular(const Items& items, int gridHeight, int offsetX, int offsetY, int spacingX,
                                     int spacingY, HAlign horizontalAlign = HAlign::CENTER,
                                     VAlign verticalAlign = VAlign::CENTER);
};

} // namespace ruze
