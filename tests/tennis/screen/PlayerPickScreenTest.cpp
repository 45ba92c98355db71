#include "ruze/display/BonusLine.h"
#include "ruze/levels/ALevel.h"
#include "support/WobbetTennisTest.h"
#include "tennis/display/TennisPlayerStatDisplay.h"
#include "tennis/screen/TennisPlayerPickScreen.h"
#include "tennis/window/DeleteCupConfirmWindow.h"

namespace tennis {
namespace {

/// The way from the gender choice to a pick, or back, with time to spare.
constexpr int WAY_FRAMES = 100;

template <class Kind>
void collect(const DisplayObject& object, std::vector<const Kind*>& found) {
    if (!object.visible()) return;
    if (const auto* match = dynamic_cast<const Kind*>(&object)) found.push_back(match);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) collect(*child, found);
}

class PlayerPickScreen : public support::WobbetTennisTest {
protected:
    void SetUp() override {
        WobbetTennisTest::SetUp();
        tap("btn_ico_play");
        awaitScreen("P_P_SCR");
        screen_ = &dynamic_cast<TennisPlayerPickScreen&>(*screens()->activeScreen());
    }
    /// It lives as long as the application that this fixture started.
    [[nodiscard]] TennisPlayerPickScreen& screen() const { return *screen_; }

private:
    TennisPlayerPickScreen* screen_ = nullptr;
};

TEST_F(PlayerPickScreen, AGenderButtonLetGoAfterTheScreenWasLeftDoesNothing) {
    const Point gentlemen = locate("btn_gentlemen");
    press(gentlemen);
    key("Escape");
    awaitScreen("scr_menu");
    release();
    frames(WAY_FRAMES);
    EXPECT_EQ(screen().state(), TennisPlayerPickScreen::PICK_GROUP);
}

// The two-player set-up has the same counter over the same panels.
TEST_F(PlayerPickScreen, TheCoinBadgeKeepsClearOfTheStatPanels) {
    const std::function<void()> ways[]{[this] { tap("btn_gentlemen"); }, [this] { tap("btn_ladies"); },
                                       [this] { changeTo("MP_SCREEN"); }};
    for (const int width : {1280, 1024}) {
        SCOPED_TRACE(width);
        runtimeParams.options.width = width;
        runtimeParams.options.height = width == 1280 ? 720 : 768;
        startAgain();
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            changeTo("scr_menu");
            tap("btn_ico_play");
            awaitScreen("P_P_SCR");
            ways[way]();
            frames(WAY_FRAMES);
            sport::Currency::getInstance().addCoins(-135000);
            frames(20);

            std::vector<const ruze::BonusLine*> badges;
            std::vector<const TennisPlayerStatDisplay*> panels;
            const auto& active = dynamic_cast<ruze::ALevelScreen&>(*screens()->activeScreen());
            collect(active, badges);
            collect(*active.currentLevel(), panels);
            ASSERT_EQ(badges.size(), 1U);
            ASSERT_EQ(panels.size(), way < 2 ? 1U : 2U);
            const Rect badge = badges[0]->getBounds(&stage());
            for (const TennisPlayerStatDisplay* panel : panels)
                EXPECT_TRUE(badge.intersected(panel->getBounds(&stage())).isEmpty());
            EXPECT_LE(badge.right(), stage().stageWidth());
            frames(WAY_FRAMES);
        }
    }
}

// The menu opens the pick in continue mode while a cup is saved. Come to it in new-game mode all the same, play asks
// before the saved cup goes: Cancel keeps it, Delete throws it away, and only the next press starts the new cup.
TEST_F(PlayerPickScreen, PlayOverASavedCupAsksFirstAndStartsTheNewCupAtTheNextPress) {
    playCup("W");
    tap("btn_gentlemen");
    frames(WAY_FRAMES);
    tap("ico_lock");
    frames(30);
    tap("btn_ico_okay");
    frames(30);
    ASSERT_FALSE(screen().openedExtWindow());

    for (const std::string answer : {"Cancel", "Delete"}) {
        SCOPED_TRACE(answer);
        tap("btn_ico_play", -1);
        frames(30);
        ASSERT_TRUE(dynamic_cast<DeleteCupConfirmWindow*>(screen().openedExtWindow()));
        EXPECT_TRUE(showsText("Delete"));
        tapText(answer);
        frames(30);
        EXPECT_FALSE(screen().openedExtWindow());
        EXPECT_EQ(screens()->activeScreenName(), "P_P_SCR");
        EXPECT_EQ(TCup::currentCup() != nullptr, answer == "Cancel");
    }

    tap("btn_ico_play", -1);
    awaitScreen("T_RES_SCR");
    const TCup* cup = TCup::currentCup();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->playerID(), HUMAN);
    for (const auto& match : cup->matches()) EXPECT_FALSE(match->winner()) << match->matchID();
}

} // namespace
} // namespace tennis
