/*
 * Lays out boxes of known sizes with each grid function and compares their positions and the
 * returned total size with values worked out by hand.
 */
#include "ruze/utils/GridAlign.h"

#include <gtest/gtest.h>

namespace ruze {
namespace {

using Boxes = std::vector<Ref<Quad>>;
using Points = std::vector<Point>;

Boxes boxes(const Points& sizes) {
    Boxes result;
    for (const Point size : sizes) result.push_back(make<Quad>(size.x, size.y));
    return result;
}

Points positionsOf(const Boxes& items) {
    Points result;
    // Leaves out empty slots, so the result can be shorter than the list of items.
    for (const auto& item : items)
        if (item) result.push_back(item->position());
    return result;
}

TEST(GridAlign, RegularGridsFillInTheirOwnOrderAndKeepEmptySlots) {
    Boxes items = boxes(Points(4, {50, 40}));
    // The second column starts at 10 + 50 + 5 = 65 and the second row at 20 + 40 + 6 = 66. The
    // size is 2 * 50 + 5 by 2 * 40 + 6.
    EXPECT_EQ(GridAlign::left2Right(items, 2, 10, 20, 5, 6), (Point{105, 86}));
    EXPECT_EQ(positionsOf(items), (Points{{10, 20}, {65, 20}, {10, 66}, {65, 66}}));

    EXPECT_EQ(GridAlign::top2Bottom(items, 2, 10, 20, 5, 6), (Point{105, 86}));
    EXPECT_EQ(positionsOf(items), (Points{{10, 20}, {10, 66}, {65, 20}, {65, 66}}));

    // The empty slot keeps its place at x = 97, so the third item still lands at 44.
    items[1] = nullptr;
    EXPECT_EQ(GridAlign::right2Left(items, 3, 200, 0, 3, 1), (Point{156, 81}));
    EXPECT_EQ(positionsOf(items), (Points{{150, 0}, {44, 0}, {150, 41}}));

    EXPECT_EQ(GridAlign::left2Right(Boxes{}, 2, 10, 20, 5, 6), (Point{-10, -20}));
    EXPECT_THROW(GridAlign::left2Right(items, 0, 0, 0, 0, 0), ArgumentError);
}

TEST(GridAlign, BoundaryCellsReachToTheFarCornerOfTheBounds) {
    const Boxes items = boxes(Points(2, {10, 10}));
    for (const auto& item : items) item->setPosition(5, 2);
    // Measured from its own origin, a box at (5, 2) reaches to (15, 12), which becomes the cell
    // size: 15 + 1 + 15 = 31.
    EXPECT_EQ(GridAlign::left2RightBoundary(items, 2, 0, 0, 1, 1), (Point{31, 12}));
    EXPECT_EQ(items[1]->position(), (Point{16, 0}));
}

TEST(GridAlign, AnIrregularRowIsAsTallAsItsFirstItemAndAColumnAsWideAsItsWidest) {
    const Boxes items = boxes({{10, 40}, {30, 20}, {20, 45.5}, {16.9, 10}, {10, 10}});
    // The first column is 16 wide, since 16.9 loses its fraction, so the second starts at 100 + 16
    // + 2 = 118. The first row is 40 high; the taller third item is centred on it and sticks out:
    // (40 - 45.5) / 2 rounds to -3.
    EXPECT_EQ(GridAlign::left2RightIrregular(items, 3, 100, 0, 2, 4), (Point{70, 54}));
    EXPECT_EQ(positionsOf(items), (Points{{103, 0}, {118, 10}, {150, -3}, {100, 44}, {128, 44}}));

    GridAlign::left2RightIrregular(items, 3, 100, 0, 2, 4, HAlign::RIGHT, VAlign::BOTTOM);
    EXPECT_EQ(items[1]->position(), (Point{118, 20}));
    EXPECT_EQ(items[4]->position(), (Point{138, 44}));
}

TEST(GridAlign, OnlyTheColumnWiseIrregularGridAllowsForPivots) {
    const Boxes items = boxes(Points(3, {20, 10}));
    items[1]->centerPivot();
    EXPECT_EQ(GridAlign::top2BottomIrregular(items, 2, 0, 0, 5, 5), (Point{45, 25}));
    // The second box is due at (0, 15); its pivot of (10, 5) is added, giving (10, 20).
    EXPECT_EQ(positionsOf(items), (Points{{0, 0}, {10, 20}, {25, 0}}));

    GridAlign::left2RightIrregular(items, 1, 0, 0, 5, 5);
    EXPECT_EQ(items[1]->position(), (Point{0, 15}));
}

} // namespace
} // namespace ruze
