/*
 * Exercises the window of free rewards, which pays diamonds for an installed sibling game and
 * coins or a diamond for a watched video. The services are scripted and prepared before the window
 * is made, so that its rows show a known state from the start. A test then presses buttons by
 * their text, changes what is installed or finishes a video, and reads the wallet, the labels and
 * the recorded requests.
 */
#include "team/window/InAppWindow.h"

#include "platform/runtime/Settings.h"
#include "ruze/display/Button.h"
#include "sport/gameData/Currency.h"
#include "sport/utils/Tracker.h"
#include "support/ScriptedServices.h"
#include "support/SportTest.h"

#include <gmock/gmock.h>

namespace team {
namespace {

using InAppWindowTest = support::SportTest;

TEST_F(InAppWindowTest, PaysDiamondsForAnInstallationAndEitherCurrencyForAVideo) {
    auto& services = support::ScriptedServices::install();
    sport::Tracker::setPropertyID("account");
    const sport::Currency& wallet = sport::Currency::getInstance();
    const int coins = wallet.coins();
    const int diamonds = wallet.diamond();
    const platform::SettingsRecord game = platform::Settings::records("teamSiblingApps").at(1);
    // The second sibling game counts as installed before the window opens, so its row offers the
    // claim at once.
    services.installedApps->installed = {game.text("applicationID")};

    InAppWindow& store = showWindow(platform::make<InAppWindow>());
    seconds(0.5);
    EXPECT_TRUE(showsText("Free diamonds (5) - " + game.text("title")));
    EXPECT_EQ(std::ranges::count(visibleTextures(), "store_podklad"), 3);
    tapText("Claim");
    // Pressing the button again after the claim must add nothing: the diamonds stay at 5 more, and
    // a single event is recorded.
    tapText("Claimed");
    EXPECT_EQ(wallet.diamond(), diamonds + 5);
    EXPECT_THAT(services.analytics->events,
                testing::ElementsAre(platform::AnalyticsEvent{"claimPromo", game.text("analyticsAction"), "5", 5}));

    tapText("Watch Ad");
    services.rewardedVideo->finish();
    EXPECT_TRUE(store.doGameAction(InAppWindow::WATCH_AD_FOR_DIAMONDS));
    services.rewardedVideo->finish();
    // A reward in an unknown currency changes neither balance. The 250 coins come from the first
    // video, and the 6 diamonds are 5 for the game and 1 for the second video.
    store.applyReward(true, "missing", 9);
    EXPECT_EQ(wallet.coins(), coins + 250);
    EXPECT_EQ(wallet.diamond(), diamonds + 6);

    // The result tells whether the window knew the action.
    EXPECT_FALSE(store.doGameAction("other"));
    EXPECT_TRUE(store.doGameAction("close_WND"));
    EXPECT_FALSE(topWindow());
}

TEST_F(InAppWindowTest, AnyTabShowsTheFreeRewardsAndAnInstallIsCheckedAtTheNextPress) {
    auto& services = support::ScriptedServices::install();
    services.rewardedVideo->ready = false;
    const std::string game = platform::Settings::records("teamSiblingApps").at(0).text("applicationID");

    InAppWindow& store = showWindow(platform::make<InAppWindow>(platform::Value::map({{"tab", "DIAMONDS_TAB"}})));
    seconds(0.5);
    // The requested tab is overridden, since the free rewards are shown whatever tab is named.
    EXPECT_EQ(store.currentTab(), InAppWindow::FREE_TAB);
    EXPECT_TRUE(showsText("Unavailable at the moment"));
    EXPECT_EQ(std::ranges::count(visibleTexts(), "Install"), 2);
    // The first row is the video, which cannot be pressed while none is ready but is still drawn
    // at full opacity. The two games fill the next rows, so rows from index 3 on are hidden.
    EXPECT_FALSE(store.buttons().front()->enabled());
    EXPECT_DOUBLE_EQ(store.buttons().front()->alpha(), 1);
    for (std::size_t row = 3; row < InAppWindow::NUM_ROWS; ++row) EXPECT_FALSE(store.buttons()[row]->visible());

    tapText("Install");
    EXPECT_EQ(services.installedApps->installRequests, std::vector<std::string>{game});
    EXPECT_TRUE(showsText("Check app"));
    // The game is still missing at this check, so the row falls back to Install and both games
    // offer it again.
    tapText("Check app");
    EXPECT_EQ(std::ranges::count(visibleTexts(), "Install"), 2);
    // Installed meanwhile: the press finds the game, and pays.
    services.installedApps->installed = {game};
    const int diamonds = sport::Currency::getInstance().diamond();
    tapText("Install");
    EXPECT_TRUE(showsText("Claimed"));
    EXPECT_EQ(sport::Currency::getInstance().diamond(), diamonds + 5);
    // The count is still 1: the last press found the game and paid without asking for another
    // installation.
    EXPECT_EQ(services.installedApps->installRequests.size(), 1U);
}

} // namespace
} // namespace team
