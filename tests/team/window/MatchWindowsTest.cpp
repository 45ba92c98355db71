/*
 * Tests the windows around a match: the result window with its replay price, bonus, video and
 * tips, the options, the question before a change of team, and an achievement check. A match is
 * started with play() and ended through endMatch(), which sends the level its exit action and
 * returns the result window. Answers are given by taps and keys as a user would give them, and the
 * effects are read from the wallet, the level, the screens or a signal.
 */
#include "platform/runtime/Device.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/gameData/Currency.h"
#include "sport/window/BuyConfirmationWindow.h"
#include "support/ScriptedServices.h"
#include "support/TeamMatchTest.h"
#include "team/gameData/SportGameAchievements.h"
#include "team/window/AfterLevelWindow.h"
#include "team/window/ChangeTeamConfirmWindow.h"
#include "team/window/InAppWindow.h"
#include "team/window/OptionsWindow.h"

#include <gmock/gmock.h>

namespace team {
namespace {

using sport::Currency;

class TeamMatchWindows : public support::TeamMatchTest {
protected:
    AfterLevelWindow& endMatch() {
        // Needs a running match. The frames pass before the lookup, so that the result window has
        // opened by then.
        level().doGameAction(Level::EXIT_MP_LEVEL);
        frames();
        return *window<AfterLevelWindow>();
    }
};

TEST_F(TeamMatchWindows, AReplaysPriceDependsOnTheWallet) {
    struct Case {
        int diamonds;
        int coins;
        int diamondsLeft;
        int coinsLeft;
    };
    play();
    Currency& wallet = Currency::getInstance();
    // With 5 diamonds the replay costs all 5 and leaves the coins alone. With 4 it is paid in
    // coins: 1000 from a balance of 50000, leaving 49000, but 2000 from 50001, leaving 48001.
    for (const Case& row : std::vector<Case>{{5, 100000, 0, 100000}, {4, 50000, 4, 49000}, {4, 50001, 4, 48001}}) {
        wallet.setDiamond(row.diamonds);
        wallet.setCoins(row.coins);
        endMatch();
        // Cancel comes first: the second round's check that the match is still ended proves that
        // declining started nothing. Okay then starts the replay, which the next row needs in
        // order to have a match to end.
        for (const char* answer : {"btn_ico_cancel", "btn_ico_okay"}) {
            EXPECT_TRUE(level().matchEnded());
            tapText("Restart\nmatch");
            frames(30);
            tap(answer);
        }
        EXPECT_FALSE(level().matchEnded());
        EXPECT_EQ(wallet.diamond(), row.diamondsLeft);
        EXPECT_EQ(wallet.coins(), row.coinsLeft);
    }

    // The wallet still holds 4 diamonds from the last row, so neither currency covers the price,
    // and the window offers the plus button in place of okay.
    wallet.setCoins(500);
    endMatch();
    tapText("Restart\nmatch");
    frames(30);
    EXPECT_TRUE(showsTexture("btn_ico_plus"));
    EXPECT_FALSE(showsTexture("btn_ico_okay"));
}

TEST_F(TeamMatchWindows, OutsideTheCupThereIsNoHintAndContinueGoesBack) {
    // A screen with a known name goes underneath first, so that there is something for Continue to
    // return to.
    showScreen(make<ruze::Screen>(), {}, "setup");
    play(onKeys(LevelSettings::MATCH_MULTIPLAYER));
    EXPECT_FALSE(showsTexture("podklad_coins"));
    AfterLevelWindow& result = endMatch();
    result.setOnlineCash(100);
    // A tip can still be drawn, but outside the cup the window does not show it.
    EXPECT_FALSE(result.getTip().empty());
    EXPECT_TRUE(showsText(TeamPresets::getPlayerTeamName("pm24")));
    EXPECT_FALSE(showsText("TIP"));
    seconds(2);
    tapText("Continue");
    finishScreenChange();
    EXPECT_EQ(screens().activeScreenName(), "setup");
    EXPECT_FALSE(topWindow());
}

TEST_F(TeamMatchWindows, TheCupsExtrasWorkOnceTheyAreShown) {
    auto& network = *support::ScriptedServices::install().socialNetwork;
    play();
    AfterLevelWindow& result = endMatch();
    EXPECT_FALSE(showsTexture("btn_share"));

    // The same bonus is set twice and only the connection differs: online it counts in full,
    // offline it is shown as 0 with the 100 still available.
    platform::assumeNetworkConnection(true);
    result.setOnlineCash(100);
    EXPECT_TRUE(showsText("Online Bonus: 100"));
    platform::assumeNetworkConnection(false);
    result.setOnlineCash(100);
    EXPECT_TRUE(showsText("Online Bonus: 0 (Available: 100)"));

    std::string videoAction;
    result.onWatchAd_Sig.add([&](const std::string& action, const Value&) { videoAction = action; });
    // The button is made visible by hand, so the test does not depend on whether a video is on
    // offer.
    result.watchAdBtn()->setVisible(true);
    result.showAdReward("ico_diamant", 1);
    tap(*result.watchAdBtn());
    EXPECT_EQ(videoAction, "VUNGLE_REWARD_WND");
    result.hideAdReward();
    EXPECT_FALSE(showsTexture("ico_diamant"));

    result.shareBtn()->setVisible(true);
    tap("btn_share");
    // Nobody is logged in yet, so sharing first asks for a login.
    EXPECT_EQ(network.logins.size(), 1U);

    std::set<std::string> tips;
    // With four tips drawn evenly, the chance that 50 draws miss one of them is about 4 * 0.75^50,
    // or two in a million.
    for (int draw = 0; draw < 50; ++draw) tips.insert(result.getTip());
    EXPECT_THAT(tips, testing::AllOf(testing::SizeIs(4), testing::Contains(ruze::translate("TIP4"))));

    tapText("TIP");
    EXPECT_TRUE(window<InAppWindow>());
    seconds(3);
}

TEST_F(TeamMatchWindows, TheTwoPlayerOptionsLackControlsAndHelp) {
    showWindow(make<OptionsWindow>(OptionsWindow::MULTIPLAYER_PRESET));
    EXPECT_FALSE(showsTexture("btn_ico_controls") || showsTexture("btn_ico_help"));
    // A tap beside the window leaves it open, unlike the question about the team below, which
    // takes such a tap as a no.
    tap(Point{20, 400});
    ASSERT_TRUE(topWindow());
    tap("btn_ico_cancel");
    EXPECT_FALSE(topWindow());
}

TEST_F(TeamMatchWindows, OnlyYesChangesTheTeam) {
    std::vector<int> answers;
    // Each answer closes its window, so every round opens a new one, and all of them report into
    // the same list.
    const auto ask = [&] {
        showWindow(make<ChangeTeamConfirmWindow>()).onAnswerChosen_Sig.add([&](int answer, const Value&) {
            answers.push_back(answer);
        });
    };
    ask();
    EXPECT_THAT(visibleTexts(), testing::Contains(testing::HasSubstr("restarts the cup")));
    tapText("Yes");
    ask();
    tapText("Cancel");
    ask();
    key("Escape");
    ask();
    tap(Point{20, 20});
    // Yes answers 1, while Cancel, Escape and a tap outside each answer 0. Four entries for four
    // windows also show that none answered twice.
    EXPECT_THAT(answers, testing::ElementsAre(1, 0, 0, 0));
}

TEST_F(TeamMatchWindows, TheFanAchievementUnlocksAtItsOwnCheck) {
    sport::UserData::current().globalStats().set("qelGLogoClicked", true);
    SportGameAchievements::initAchievements();
    const auto* fan = ruze::Game::achievementsManager()->findAchWithAMAZONID("org.example.team.2");
    ASSERT_TRUE(fan);
    // The condition is already met here, yet the check after a match must leave this achievement
    // locked. It unlocks at the check on demand.
    SportGameAchievements::check(SportGameAchievements::AFTER_MATCH_CHECK);
    EXPECT_FALSE(fan->unlocked());
    SportGameAchievements::check(SportGameAchievements::CUSTOM_ON_DEMAND_CHECK);
    EXPECT_TRUE(fan->unlocked());
}

} // namespace
} // namespace team
