/*
 * Opens the shared dialogs over the game and leaves them by button, by a tap outside or by Escape,
 * then checks what each route reports. Confirmation windows report through a signal that the
 * fixture collects in answers, while other windows are judged by the actions they send, the
 * textures they show and what they save. Settings are checked twice, once in the open window and
 * once after startGame().
 */
#include "ruze/Game.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/Requirement.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/CustomAchievements.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/window/AchWindow.h"
#include "sport/window/BuyConfirmationWindow.h"
#include "sport/window/CloseAppConfirmWindow.h"
#include "sport/window/ControlsWindow.h"
#include "sport/window/LanguageWindow.h"
#include "sport/window/SurrenderConfirmWindow.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace sport {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point OUTSIDE{5, 5};

class CommonWindowsTest : public support::GameTest {
protected:
    // Gives the game the sport version of the user data, since the tests read saved layouts back
    // through UserData::current().
    void prepareGame() override {
        ruze::Game::setUserData(make<UserData>("game", "user"));
        useCustomAchievementDisplays();
    }

    // Answers pile up in the order given, so one test can open several windows and compare the
    // whole sequence at the end. The listener is added once the window is shown and before the
    // test acts on it.
    void ask(const Ref<ruze::ConfirmationWindow>& window) {
        showWindow(window).onAnswerChosen_Sig.add([this](int answer, const Value&) { answers.push_back(answer); });
    }
    void offer(int price, const char* currency) {
        ask(make<BuyConfirmationWindow>(BuyConfirmationWindow::offer({400, 200}, price, currency)));
    }

    std::vector<int> answers;
};

TEST_F(CommonWindowsTest, OnlyYesClosesTheGame) {
    // The ways out are stored as functions because each needs a freshly opened window. The order
    // matters: "Yes" is last, which puts the only 1 at the end of the expected answers.
    const std::function<void()> waysOut[] = {[&] { tapText("Cancel"); }, [&] { tap(OUTSIDE); }, [&] { key("Escape"); },
                                             [&] { tapText("Yes"); }};
    for (const auto& leave : waysOut) {
        ask(make<CloseAppConfirmWindow>());
        leave();
        EXPECT_EQ(topWindow(), nullptr);
    }
    EXPECT_THAT(answers, ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(playedSounds(), IsEmpty());
}

TEST_F(CommonWindowsTest, OnlyYesSurrendersAndEveryWayOutResumesTheLevel) {
    auto& level = showLevel<ruze::ALevel>();
    const std::function<void()> waysOut[] = {[&] { tapText("Cancel"); }, [&] { tap(OUTSIDE); }, [&] { key("Escape"); },
                                             [&] { tapText("Yes"); }};
    for (const auto& leave : waysOut) {
        level.openExternalWindow(make<SurrenderConfirmWindow>());
        // Lets the window finish opening. Time still passes for the test although the engine
        // itself is paused by then.
        seconds(0.5);
        EXPECT_TRUE(showsText("Surrender?"));
        EXPECT_FALSE(engine().playing());
        leave();
        EXPECT_EQ(topWindow(), nullptr);
        // The level has to go on after "Yes" as well, since the window itself ends nothing: it
        // only sends the action checked below.
        EXPECT_TRUE(engine().playing());
    }
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("surrenderConf"));
    // Four ways out but two clicks, matching the two buttons. A tap outside and Escape are silent.
    EXPECT_THAT(playedSounds(), ElementsAre("Button_Click", "Button_Click"));
}

TEST_F(CommonWindowsTest, AChosenLanguageIsMarkedAtOnceAndKept) {
    showWindow(make<LanguageWindow>());
    // Flags are found on screen by texture name, so both names are fetched up front. The mark
    // belongs to a flag when their x positions differ by no more than 1.
    const std::string english = LanguageWindow::flagOf("en-US")->name();
    const std::string czech = LanguageWindow::flagOf("cs-CZ")->name();
    EXPECT_TRUE(showsText("Choose language"));
    EXPECT_NEAR(locate("btn_ico_okay").x, locate(english).x, 1);
    EXPECT_NEAR(locateText("English").x, locate(english).x, 1);

    // The second tap flips the flag off, and the window has to mark it again.
    tap(czech);
    tap(czech);
    tap(OUTSIDE);
    EXPECT_NEAR(locate("btn_ico_okay").x, locate(czech).x, 1);
    // The heading must change while the window is still open. translate() already answers in Czech
    // here, so it supplies the new wording.
    EXPECT_FALSE(showsText("Choose language"));
    EXPECT_TRUE(showsText(ruze::translate("CHOOSE_LANGUAGE")));
    // The tap outside left this window open, unlike the confirmation windows, so it is closed by
    // its own button.
    tap("btn_round_bg");
    EXPECT_EQ(topWindow(), nullptr);

    startGame();
    showWindow(make<LanguageWindow>());
    EXPECT_NEAR(locate("btn_ico_okay").x, locate(czech).x, 1);
    key("Escape");
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(CommonWindowsTest, AChosenLayoutIsSavedForItsSideAndToldToTheOpener) {
    showWindow(make<ControlsWindow>("MP2"));
    // No layout has been chosen for this side yet, so nothing is marked.
    EXPECT_FALSE(showsTexture("btn_flag_bg1"));
    tap("btn_ico_controls1", 1);
    tap("btn_ico_controls2", 2);
    tap(OUTSIDE);
    // Both taps are told to the opener, not just the final choice. This has to be an assertion
    // because the next line indexes the second action.
    ASSERT_THAT(unconsumedActionIDs(), ElementsAre("layout_1", "layout_4"));
    EXPECT_EQ(unconsumedActions()[1].params["controls"].asText(), "MP2");
    EXPECT_EQ(locate("btn_flag_bg1"), locate("btn_ico_controls2", 2));
    tap("btn_round_bg");
    EXPECT_EQ(topWindow(), nullptr);

    startGame();
    // The later tap wins. The single-player side keeps its default "layout1", which shows that the
    // two sides are stored apart.
    EXPECT_EQ(UserData::current().savedMP2ControlsLayout(), "layout_4");
    EXPECT_EQ(UserData::current().savedSPControlsLayout(), "layout1");
    showWindow(make<ControlsWindow>("MP2"));
    EXPECT_EQ(locate("btn_flag_bg1"), locate("btn_ico_controls2", 2));
    key("Escape");
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(CommonWindowsTest, AFingerOnABadgeShowsItsLocalisedProgress) {
    const auto stats = make<ruze::DataStorage>("stats");
    stats->set("wins", 1);
    const auto rookie = make<ruze::Achievement>("ROOKIE", "", "");
    // One win out of the three required is 33.3 percent, and the badge is expected to show 34, so
    // progress is rounded up.
    rookie->addUnlockable(make<ruze::Requirement>(stats, "wins", ruze::ActivationRule::GREATER_OR_EQUALS_TO, 3));
    const auto done = make<ruze::Achievement>("FROSTY", "", "");
    done->unlock();
    showWindow(make<AchWindow>(AchWindow::Achievements{rookie, done}));

    press("achiev_bg2");
    // The finger goes down on one badge and slides to the other without lifting. Only the text of
    // the badge now under it may remain.
    moveTo(locate("achiev_bg1"));
    EXPECT_THAT(visibleTexts(),
                ElementsAre("Achievements", ruze::translate("ROOKIE_T"), ruze::translate("ROOKIE_D") + " 34%"));
    release();
    EXPECT_THAT(visibleTexts(), ElementsAre("Achievements"));
    tap("btn_ico_cancel");
    EXPECT_EQ(topWindow(), nullptr);

    // A window created without a list must open and close too.
    showWindow(make<AchWindow>());
    key("Escape");
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(CommonWindowsTest, APriceIsComparedWithItsOwnCurrency) {
    // The pairs sit on either side of the starting balances, 10000 of "_cs" and 20 of "_ds": an
    // exact match is covered and one more is not. A currency that is not known covers no price,
    // not even 1.
    const std::tuple<int, const char*, bool> prices[] = {
        {10000, "_cs", true}, {10001, "_cs", false}, {20, "_ds", true}, {21, "_ds", false}, {1, "shells", false}};
    for (const auto& [price, currency, covered] : prices) {
        offer(price, currency);
        EXPECT_EQ(showsTexture("btn_ico_okay"), covered) << price;
        EXPECT_EQ(showsTexture("btn_ico_plus"), !covered) << price;
        tap(OUTSIDE);
    }
    // Leaving an offer by a tap outside answers -1, where the window for closing the game answers
    // 0.
    EXPECT_EQ(answers, std::vector(5, -1));
}

TEST_F(CommonWindowsTest, CoinsEarnedInTheStoreTurnTheOfferIntoAPurchase) {
    // Stands in for the store and earns the coins while being created, so the offer underneath
    // must notice a balance that changed after it was opened. It has to be set before the plus
    // button is tapped.
    BuyConfirmationWindow::setStoreWindowFactory([](const Value& params) {
        EXPECT_EQ(params["tab"].asText(), "FREE_TAB");
        Currency::getInstance().addCoins(250);
        return make<ruze::ExternalWindow>();
    });
    // The start of 10000 coins is 250 short, exactly what the factory adds, so the plus button
    // gives way to the okay button.
    offer(10250, Currency::COINS);
    tap("btn_ico_plus");
    key("Escape");
    tap("btn_ico_okay");
    EXPECT_THAT(answers, ElementsAre(1));
    // Confirming only answers 1. The coins are all still there, so charging them is left to
    // whoever asked.
    EXPECT_EQ(Currency::getInstance().coins(), 10250);
}

} // namespace
} // namespace sport
