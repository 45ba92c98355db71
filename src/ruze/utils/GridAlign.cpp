/*
 * Turns an item's index into a column and a row, and these into a position, moving the items in
 * place. The public methods choose the filling order and the way an item is measured, then hand
 * over to one of two placers. The regular placer works in a single pass, since each item's own
 * cell decides its position. The irregular one measures all columns and rows first and places the
 * items in a second pass.
 */
#include "ruze/utils/GridAlign.h"

#include <algorithm>
#include <numeric>

namespace ruze {
namespace {

enum class Filling { ROW_BY_ROW, COLUMN_BY_COLUMN };

struct Slot {
    int column;
    int row;
};

// `lineLength` counts the items of a row when filling row by row, and those of a column otherwise.
struct Grid {
    Filling filling;
    int lineLength;
    int offsetX;
    int offsetY;
    int spacingX;
    int spacingY;

    [[nodiscard]] Slot slotOf(std::size_t index) const {
        // Has to come before the remainder and the division, which a length of 0 would break.
        if (lineLength < 1) throw ArgumentError("[GridAlign] a row or column needs at least one item");
        const int along = static_cast<int>(index) % lineLength;
        const int line = static_cast<int>(index) / lineLength;
        return filling == Filling::ROW_BY_ROW ? Slot{along, line} : Slot{line, along};
    }
};

Point sizeOf(const DisplayObject& item) { return {item.width(), item.height()}; }

Point farCornerOf(const DisplayObject& item) { return {item.bounds().right(), item.bounds().bottom()}; }

Point placeRegular(const GridAlign::Items& items, const Grid& grid, Point (*cellOf)(const DisplayObject&)) {
    Point farthest;
    for (std::size_t index = 0; index < items.size(); ++index) {
        DisplayObject* item = items[index];
        // The index still advances past a null entry, which is what keeps its slot empty.
        if (!item) continue;
        const Slot slot = grid.slotOf(index);
        // Measured once, before the move, because farCornerOf reads bounds that depend on where
        // the item stands.
        const Point cell = cellOf(*item);
        item->setPosition(grid.offsetX + slot.column * (cell.x + grid.spacingX),
                          grid.offsetY + slot.row * (cell.y + grid.spacingY));
        farthest = {std::max(farthest.x, item->x() + cell.x), std::max(farthest.y, item->y() + cell.y)};
    }
    // Takes the offset off again, leaving the size of the block. Three items 20 wide with spacing
    // 5 and offset 10 stand at 10, 35 and 60; the farthest edge is 80 and the width 70.
    return {farthest.x - grid.offsetX, farthest.y - grid.offsetY};
}

/// The columns or the rows of an irregular grid.
struct Tracks {
    std::vector<int> sizes;
    int spacing;

    [[nodiscard]] int& operator[](int index) {
        const auto wanted = static_cast<std::size_t>(index);
        // Asking for a track creates it and those before it, with size 0, so the tracks need not
        // be counted beforehand.
        if (wanted >= sizes.size()) sizes.resize(wanted + 1);
        return sizes[wanted];
    }
    // Adds up the tracks before `index` and one gap for each. Sizes 30 and 40 with spacing 5 put
    // track 2 at 80. The index may equal the number of tracks but not exceed it.
    [[nodiscard]] int startOf(int index) const {
        return std::accumulate(sizes.begin(), sizes.begin() + index, index * spacing);
    }
    [[nodiscard]] double extent() const {
        // The start of the track after the last one includes a gap too many, hence the
        // subtraction: 80 - 5 = 75 for sizes 30 and 40.
        return sizes.empty() ? 0 : startOf(static_cast<int>(sizes.size())) - spacing;
    }
};

double shiftFor(HAlign align, double room) {
    if (align == HAlign::CENTER) return half(room);
    return align == HAlign::RIGHT ? room : 0;
}

// The room is negative for an item taller than its row. In a row of 20, a centred item of 30
// begins 5 above the row and ends 5 below it.
double shiftFor(VAlign align, double room) {
    if (align == VAlign::CENTER) return half(room);
    return align == VAlign::BOTTOM ? room : 0;
}

Point placeIrregular(const GridAlign::Items& items, const Grid& grid, HAlign horizontal, VAlign vertical) {
    Tracks columns{.spacing = grid.spacingX};
    Tracks rows{.spacing = grid.spacingY};
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Slot slot = grid.slotOf(index);
        const Point size = items[index] ? sizeOf(*items[index]) : Point{};
        int& width = columns[slot.column];
        width = std::max(width, toInt(size.x));
        // Only the item in column 0 sets the height, so a null there leaves the row 0 tall
        // whatever the other columns hold.
        if (slot.column == 0) rows[slot.row] = toInt(size.y);
    }
    // Placing waits for the full measurement, because a wide item late in the list still moves the
    // columns to its right.
    for (std::size_t index = 0; index < items.size(); ++index) {
        DisplayObject* item = items[index];
        if (!item) continue;
        const Slot slot = grid.slotOf(index);
        const Rect bounds = item->bounds();
        Point position{grid.offsetX + columns.startOf(slot.column) +
                           shiftFor(horizontal, columns[slot.column] - bounds.width),
                       grid.offsetY + rows.startOf(slot.row) + shiftFor(vertical, rows[slot.row] - bounds.height)};
        // Adds the distance from the bounds' corner to the origin, so that the corner lands on the
        // computed spot. With the origin at 50 and the bounds starting at 40, the item is set 10
        // further right.
        if (grid.filling == Filling::COLUMN_BY_COLUMN) position += item->position() - Point{bounds.x, bounds.y};
        item->setPosition(position);
    }
    return {columns.extent(), rows.extent()};
}

} // namespace

Point GridAlign::left2Right(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX, int spacingY) {
    return placeRegular(items, {Filling::ROW_BY_ROW, gridWidth, offsetX, offsetY, spacingX, spacingY}, sizeOf);
}

Point GridAlign::top2Bottom(const Items& items, int gridHeight, int offsetX, int offsetY, int spacingX, int spacingY) {
    return placeRegular(items, {Filling::COLUMN_BY_COLUMN, gridHeight, offsetX, offsetY, spacingX, spacingY}, sizeOf);
}

Point GridAlign::right2Left(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX, int spacingY) {
    // Lays the items out from 0 and then mirrors them about `offsetX`. With offset 300, width 20
    // and spacing 5, the positions 0 and 25 become 280 and 255. The 0 passed here keeps the offset
    // from being applied twice.
    const Point extent = left2Right(items, gridWidth, 0, offsetY, spacingX, spacingY);
    for (DisplayObject* item : items)
        if (item) item->setX(offsetX - item->x() - item->width());
    return extent;
}

Point GridAlign::left2RightBoundary(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                    int spacingY) {
    // An item whose bounds run from 5 to 25 gets a cell 25 wide, so the result depends on where
    // the items stand at the time of the call.
    return placeRegular(items, {Filling::ROW_BY_ROW, gridWidth, offsetX, offsetY, spacingX, spacingY}, farCornerOf);
}

Point GridAlign::left2RightIrregular(const Items& items, int gridWidth, int offsetX, int offsetY, int spacingX,
                                     int spacingY, HAlign horizontalAlign, VAlign verticalAlign) {
    return placeIrregular(items, {Filling::ROW_BY_ROW, gridWidth, offsetX, offsetY, spacingX, spacingY},
                          horizontalAlign, verticalAlign);
}

Point GridAlign::top2BottomIrregular(const Items& items, int gridHeight, int offsetX, int offsetY, int spacingX,
                                     int spacingY, HAlign horizontalAlign, VAlign verticalAlign) {
    return placeIrregular(items, {Filling::COLUMN_BY_COLUMN, gridHeight, offsetX, offsetY, spacingX, spacingY},
                          horizontalAlign, verticalAlign);
}

} // namespace ruze
