/*
 * Drives the two-player set-up through taps and keys and compares the saved data with what is on
 * the screen. One test follows the choice of a controls layout, the other a purchase made from two
 * panels that show the same player.
 */
#include "sport/gameSetup/PlayerSetup.h"
#include "support/WobbetTennisTest.h"

#include <gmock/gmock.h>

namespace tennis {
namespace {

using sport::PlayerSetup;
using sport::PlayerStat;
using testing::Contains;

constexpr int WINDOW_FRAMES = 60;

class MultiplayerSetupScreen : public support::WobbetTennisTest {
protected:
    void SetUp() override {
        WobbetTennisTest::SetUp();
        changeTo("MP_SCREEN");
    }
};

TEST_F(MultiplayerSetupScreen, ALayoutButtonFollowsTheWindowHoweverItCloses) {
    // Both start on the stacked layout.
    EXPECT_EQ(userData().savedMP1ControlsLayout(), "layout_3");
    EXPECT_EQ(userData().savedMP2ControlsLayout(), "layout_3");
    EXPECT_THAT(visibleTextures(), Contains("btn_ico_controls2").Times(2));

    // The first round leaves the window with Escape, the second with the okay button. Both must
    // keep the choice, and the second returns to layout_3, so the row's icon is gone again.
    const std::function<void()> waysOut[]{[this] { key("Escape"); }, [this] { tap("btn_ico_okay"); }};
    const char* layouts[]{"layout_1", "layout_3"};
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        tap("btn_flag_bg1");
        frames(WINDOW_FRAMES);
        // The window, over the screen's two buttons, offers the row, its mirror, then the stacked layouts.
        tap(way == 0 ? "btn_ico_controls1" : "btn_ico_controls2", way == 0 ? 1 : 2);
        waysOut[way]();
        frames(WINDOW_FRAMES);
        ASSERT_FALSE(screens()->activeScreen()->openedExtWindow());
        EXPECT_EQ(userData().savedMP1ControlsLayout(), layouts[way]);
        EXPECT_THAT(visibleTextures(), Contains("btn_ico_controls1").Times(way == 0 ? 1 : 0));
    }
}

TEST_F(MultiplayerSetupScreen, APanelNeverSellsAStepThatTheOtherPanelSoldLast) {
    // Both pickers show the same player, and neither panel knows yet that nine steps are bought.
    const Ref<PlayerSetup> setup = PlayerSetup::getPlayerSetupCached(HUMAN);
    // Set on the shared set-up behind the panels' backs. One step of ten is left, up to 100.
    setup->setBonus(PlayerStat::STRENGTH, 90);
    const int price = 10 * (250 + setup->basic(PlayerStat::STRENGTH));

    tap("btn_ico_buy", 1);
    frames(WINDOW_FRAMES);
    tap("btn_ico_okay");
    frames(WINDOW_FRAMES);
    EXPECT_EQ(setup->bonus(PlayerStat::STRENGTH), 100);
    EXPECT_EQ(coins(), 10000 - price);

    tap("btn_ico_buy", 4);
    frames(WINDOW_FRAMES);
    // With the bonus at 100 the second panel must not even offer the purchase; the coins and the
    // spent total stay at one price.
    EXPECT_FALSE(showsTexture("btn_ico_okay"));
    EXPECT_EQ(setup->bonus(PlayerStat::STRENGTH), 100);
    EXPECT_EQ(coins(), 10000 - price);
    EXPECT_EQ(userData().globalStats().getInt("coinsSpent"), price);
}

} // namespace
} // namespace tennis
