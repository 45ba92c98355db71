/*
 * Presses on-screen control buttons with numbered fingers and asks the input which actions are
 * held on which channel. Buttons are placed in containers that may be turned, scaled or exchanged,
 * and touches must still find the right one. A last test covers the button that pictures the
 * chosen layout.
 */
#include "sport/controls/ControlButton.h"

#include "platform/framework/Input.h"
#include "sport/controls/LayoutButton.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace sport {
namespace {

class ControlButtonTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        showLevel<ruze::ALevel>();
    }

    /// A button whose area is the square of 100 points at `x` in the container.
    static Ref<ControlButton> addButton(Sprite& container, const char* action, int channel, int x) {
        const auto button =
            make<ControlButton>(action, container, "btn_ico_arrow", ControlButton::Params{action, channel});
        button->setHitTestRect(x, 0, 100, 100, 60, 10);
        return button;
    }
    static bool holds(const char* action, int channel = 2) { return engine().input().isDoing(action, channel); }
};

TEST_F(ControlButtonTest, EachFingerHoldsItsOwnActionWhereverItSlides) {
    Sprite& container = show(make<Sprite>());
    const auto left = addButton(container, "left", 2, 0);
    const auto jump = addButton(container, "jump", 2, 300);

    press(Point{2, 98}, 0);
    press(Point{350, 50}, 1);
    // Finger 0 slides from `left` onto `jump` but keeps holding `left`, because an action belongs
    // to the finger that pressed it. Releasing it therefore ends `left` and leaves `jump` to
    // finger 1.
    moveTo({350, 60}, 0);
    EXPECT_TRUE(holds("left") && holds("jump"));
    release(0);
    EXPECT_TRUE(!holds("left") && holds("jump"));

    press(Point{360, 50}, 0);
    // Both fingers are on `jump` now, and the action lasts until the second of them lifts.
    release(1);
    EXPECT_TRUE(holds("jump"));
    release(0);
    EXPECT_FALSE(holds("jump"));
}

TEST_F(ControlButtonTest, OnlyTheAreaOfAnEnabledButtonTakesTouches) {
    const auto kick = addButton(show(make<Sprite>()), "kick", 2, 0);
    // The area ends at x = 100, so this touch misses by 2 points.
    press(Point{102, 45});
    EXPECT_FALSE(holds("kick"));
    release();

    kick->setEnabled(false);
    press(Point{50, 50});
    EXPECT_FALSE(holds("kick"));
    release();

    kick->setEnabled(true);
    press(Point{50, 50});
    EXPECT_TRUE(holds("kick"));
    // The finger is still down when the button goes. The held action must end with the button, or
    // it would stay on with nothing left to release it.
    kick->destroy();
    frames(1);
    EXPECT_FALSE(holds("kick"));
    EXPECT_FALSE(showsTexture("btn_ico_arrow"));
}

TEST_F(ControlButtonTest, TwoTurnedSetsWorkAtOnceAndMeasureAsIfUpright) {
    Sprite& leftHalf = show(make<Sprite>(), {60, 0});
    Sprite& rightHalf = show(make<Sprite>(), {700, 480});
    leftHalf.setRotation(degToRad(90));
    rightHalf.setRotation(degToRad(-90));
    leftHalf.setScale(0.5);
    rightHalf.setScale(0.5);
    const auto first = addButton(leftHalf, "right", 1, 100);
    const auto second = addButton(leftHalf, "right", 2, 100);
    second->changeContainer(rightHalf);
    EXPECT_EQ(second->graphic()->getBounds(&stage()), (Rect{0, 0, 100, 100}));

    // The left container turns a local (x, y) into (60 - y / 2, x / 2) on the stage. The area from
    // (100, 0) to (200, 100) thus covers x 10 to 60 and y 50 to 100, with its middle at (35, 75).
    // On the right, (700 + y / 2, 480 - x / 2) puts the middle at (725, 405).
    press(Point{35, 75}, 0);
    EXPECT_TRUE(holds("right", 1) && !holds("right", 2));
    press(Point{725, 405}, 1);
    EXPECT_TRUE(holds("right", 1) && holds("right", 2));

    second->destroy();
    EXPECT_EQ(rightHalf.numChildren(), 0);
}

TEST_F(ControlButtonTest, ALayoutButtonShowsEachLayoutEveryTimeItIsChosen) {
    auto& button = show(make<LayoutButton>(LayoutButton::Params{.texture = "btn_flag_bg1"}), {100, 100});
    // The third name lacks the underscore and is not recognised, so the picture of layout_4 stays.
    // Going back to layout_1 also has to undo the mirroring.
    const std::tuple<const char*, const char*, double> steps[] = {{"layout_1", "btn_ico_controls1", 1},
                                                                  {"layout_4", "btn_ico_controls2", -1},
                                                                  {"layout1", "btn_ico_controls2", -1},
                                                                  {"layout_1", "btn_ico_controls1", 1}};
    for (const auto& [layout, texture, scaleX] : steps) {
        button.setLayout(layout);
        EXPECT_EQ(locate(texture), locate("btn_flag_bg1")) << layout;
        EXPECT_EQ(button.icon()->scaleX(), scaleX) << layout;
    }
}

} // namespace
} // namespace sport
