/*
 * Checks a view that shows one camera picture twice, once for each player at the two ends of the
 * screen. Coloured boxes are placed in the level, the screen is captured, and single pixels are
 * compared with the colours expected there. The points are given for the left half; the right half
 * must show the same after half a turn.
 */
#include "sport/level/SplitScreenView.h"

#include "platform/framework/SpriteObject.h"
#include "support/GameTest.h"

namespace sport {
namespace {

using platform::ObjectParams;
using platform::SpriteObject;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

class SplitLevel final : public ruze::ALevel {
public:
    using ALevel::ALevel;

    // The group decides what is drawn on top, so the red box in group 2 hides part of the green
    // one in group 0.
    void addBox(const Rect& box, Color color, int group) {
        const auto quad = make<Quad>(box.width, box.height, color);
        add(make<SpriteObject>("box", ObjectParams{.x = box.x, .y = box.y, .view = quad, .group = group}));
    }

private:
    Ref<platform::View> createView() override { return make<SplitScreenView>(*this); }
};

class SplitScreen : public support::GameTest {};

TEST_F(SplitScreen, EachPlayerSeesTheCamerasPictureUprightInTheirOwnHalf) {
    SplitLevel& level = showLevel<SplitLevel>();
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    constexpr double SCROLL = 300;
    // With the camera centred here, the left edge of its view is at SCROLL, so the boxes below are
    // placed from there.
    level.view()->camera().setManualPosition(Point{width / 2 + SCROLL, height / 2});
    level.addBox({SCROLL, height - 40, 40, 40}, RED, 2);
    level.addBox({SCROLL, height - 80, 80, 80}, GREEN, 0);
    // A tower that reaches far above the view, and so across the middle of the screen.
    level.addBox({SCROLL + 200, -5000, 100, 5000 + height}, BLUE, 0);
    frames();

    const platform::Bitmap screen = capture();
    // Turns stage units into bitmap pixels, whose number may differ, and masks away the alpha.
    const auto colorAt = [&](Point point) {
        return screen.pixel(toInt(point.x * screen.width() / width), toInt(point.y * screen.height() / height)) &
               0xFFFFFF;
    };
    // The picture lies on its side, with the floor along the outer screen edge. Its width must fit
    // the screen height, hence height / width: on a stage of 900 by 480, a box of 40 would cover
    // about 21.
    const double shrink = height / width;
    // x is the height above the floor and y the distance from the left edge of the view, both
    // shrunk. The last two points are 3 on either side of the middle, where the tower must be cut
    // off.
    const std::pair<Point, Color> inLeftHalf[] = {
        {{20 * shrink, 20 * shrink}, RED},
        {{60 * shrink, 60 * shrink}, GREEN},
        {{90 * shrink, 60 * shrink}, stage().color()},
        {{width / 2 - 3, 250 * shrink}, BLUE},
        {{width / 2 + 3, 250 * shrink}, stage().color()},
    };
    for (const auto& [point, color] : inLeftHalf) {
        EXPECT_EQ(colorAt(point), color) << point.x;
        EXPECT_EQ(colorAt(Point{width, height} - point), color) << point.x << ", mirrored through the centre";
    }
}

} // namespace
} // namespace sport
