/*
 * Checks the achievement window, its tiles, the roll-over panel and the unlock notice on a running
 * game. OpenWindow fills a window with numbered achievements and gives access to its tiles, which
 * the tests then tap, hover or measure. The tile class is a static setting of the window, so it
 * has to be chosen before a window is shown.
 */
#include "platform/display/Display.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/DefaultAchmntDisplay.h"
#include "ruze/unlockables/DefaultAchmntPopUp.h"
#include "ruze/unlockables/DefaultAchmntWindow.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

// A tile of a known size, 40 by 40, so that the expected grid positions do not depend on artwork.
class SquareTile : public DefaultAchmntDisplay {
    void resetDisplay() override { setGraphic(make<Quad>(40, 40)); }
};

class OpenWindow : public DefaultAchmntWindow {
public:
    explicit OpenWindow(int count) : DefaultAchmntWindow(numbered(count)) {}

    using DefaultAchmntWindow::windowNameTF;
    [[nodiscard]] DisplayObject& tile(int index) const { return *graphics()->getChildAt(index); }

private:
    // Static because it runs in the argument of the base constructor, before the object itself
    // exists. The entries differ in their titles alone, which is what the hover test tells them
    // apart by.
    static Achievements numbered(int count) {
        Achievements list;
        for (int i = 0; i < count; ++i) list.push_back(make<Achievement>("id", "Title " + std::to_string(i), "Do it"));
        return list;
    }
};

class AchievementWidgetsTest : public support::GameTest {
protected:
    static void hover(const DisplayObject& object) {
        platform::Display::current()->touch(99, TouchPhase::HOVER, object.getBounds(nullptr).center(), true);
    }
};

TEST_F(AchievementWidgetsTest, ASmallGridIsCentredInTheSmallestArea) {
    DefaultAchmntWindow::setDefaultAchDisplayClass(displayClass<SquareTile>);
    const auto& full = showWindow(make<OpenWindow>(12));
    EXPECT_EQ(full.tile(11).position(), (Point{55, 100}));
    EXPECT_EQ(full.windowNameTF()->y(), 145);

    const auto& sparse = showWindow(make<OpenWindow>(2));
    EXPECT_EQ(sparse.tile(0).position(), (Point{42, 40}));
    EXPECT_EQ(showWindow(make<OpenWindow>(0)).windowNameTF()->y(), 115);

    // Three windows have been shown by now, yet one tap on "Back" leaves none on top.
    tapText("Back");
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(AchievementWidgetsTest, RefusesClassesThatShowNoAchievement) {
    // The setter accepts the wrong class; the error comes when a window with an achievement is
    // built and shown.
    DefaultAchmntWindow::setDefaultAchDisplayClass(displayClass<Sprite>);
    EXPECT_THAT([&] { showWindow(make<OpenWindow>(1)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("does not implement IAchievementDisplay")));
    EXPECT_THROW(make<DefaultAchmntDisplay>()->setPopUp(make<Sprite>()), Error);
}

TEST_F(AchievementWidgetsTest, TheOneRollOverFollowsThePointerAndOutlivesItsWindow) {
    const Weak<Object> rollOver = DefaultAchmntDisplay::rollOverSharedInstance();
    for (int round = 0; round < 2; ++round) {
        const auto& window = showWindow(make<OpenWindow>(3));
        tap(window.tile(0));
        EXPECT_FALSE(showsText("Do it"));

        hover(window.tile(0));
        EXPECT_TRUE(showsText("Title 0"));
        hover(window.tile(1));
        EXPECT_TRUE(showsText("Title 1"));
        hover(*window.windowNameTF());
        EXPECT_FALSE(showsText("Do it"));

        // The window closes while the roll-over belongs to one of its tiles. The shared instance
        // has to survive that, and the second round shows that it still works in a new window.
        hover(window.tile(2));
        key("Escape");
        EXPECT_TRUE(rollOver);
        platform::Display::current()->endHover();
    }
}

TEST_F(AchievementWidgetsTest, TheRollOverStaysOnTheStage) {
    const auto panel = make<Quad>(124, 60);
    // The panel is 124 by 60 and the stage 800 wide. It is centred 2 above the tile: 300 + 25 - 62
    // = 263 and 200 - 60 - 2 = 138. Near the left edge x stops at 25, near the right one at 800 -
    // 124 = 676. With the tile at y = 61 the panel would start at -1, so it goes below: 61 + 50 +
    // 2 = 113.
    const std::pair<Point, Point> tileAndPanel[] = {
        {{300, 200}, {263, 138}}, {{10, 200}, {25, 138}}, {{740, 200}, {676, 138}}, {{300, 61}, {263, 113}}};
    for (const auto& [tileAt, panelAt] : tileAndPanel) {
        const Quad& tile = show(make<Quad>(50, 50), tileAt);
        EXPECT_EQ(tileAt + DefaultAchmntDisplay::getCorrectPositionOffset(tile, *panel, 800), panelAt);
    }
}

TEST_F(AchievementWidgetsTest, TheNoticeSlidesInStaysAndEndsAfterFourSeconds) {
    // A weak reference does not keep the notice alive, so the last check can see that it has gone
    // without help from the test.
    const Weak<DefaultAchmntPopUp> notice = &show(make<DefaultAchmntPopUp>("Rookie", "achiev_bg1"), {-130, 32});
    seconds(1.05);
    EXPECT_EQ(notice->bounds().x, 0);
    EXPECT_LT(locate("achiev_bg1").y, locateText("Rookie").y);
    seconds(1.9);
    EXPECT_EQ(notice->bounds().x, 0);
    seconds(0.9);
    EXPECT_LT(notice->bounds().x, -100);
    seconds(0.25);
    EXPECT_FALSE(notice);
}

} // namespace
} // namespace ruze
