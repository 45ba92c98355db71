/*
 * Tests the windows around a match: the bonus window, which gives one item for a watched video and
 * sells two others, and the pause window with its delay. The tests act through taps and keys, then
 * compare item amounts, coins and logged events. Scripted services decide whether a video is
 * available and how it ends. They are fetched anew through services() at each use, so what they
 * recorded has to outlast those calls.
 */
#include "ruze/screen/Screen.h"
#include "sport/gameData/Currency.h"
#include "sport/utils/Tracker.h"
#include "support/ScriptedServices.h"
#include "support/TennisTest.h"
#include "tennis/display/BonusButton.h"
#include "tennis/window/BonusWindow.h"
#include "tennis/window/PauseWindow.h"
#include "tennis/window/TennisInAppWindow.h"

#include <set>

namespace tennis {
namespace {

class MatchWindowsTest : public support::TennisTest {
protected:
    static support::ScriptedServices& services() { return support::ScriptedServices::install(); }
    static sport::Currency& wallet() { return sport::Currency::getInstance(); }
    static int amountOf(const std::string& item) { return sport::UserData::current().getBonusAmount(item); }
    static int coinsSpent() { return sport::UserData::current().globalStats().getInt("coinsSpent"); }

    void prepareGame() override {
        // Installed before the base prepares the game, so that the game finds the scripted
        // services from the start.
        services();
        TennisTest::prepareGame();
    }
};

TEST_F(MatchWindowsTest, TheBonusWindowDrawsThreeDifferentItemsAndRoundPrices) {
    std::set<std::string> videoItems;
    std::set<std::string> firstOffers;
    std::set<int> prices;
    for (int draw = 0; draw < 150; ++draw) {
        const auto window = make<BonusWindow>();
        currentScreen().openExternalWindow(window);
        // A set drops duplicates, so a size of 3 means that the video item and both offers differ.
        const std::set items{window->bonus1ID(), window->offer1Btn().bonusID(), window->offer2Btn().bonusID()};
        EXPECT_EQ(items.size(), 3U);
        videoItems.insert(window->bonus1ID());
        firstOffers.insert(window->offer1Btn().bonusID());
        prices.insert({window->offer1Btn().price(), window->offer2Btn().price()});
    }
    // 150 windows yield 300 prices, which leaves chance little room to miss one of the nine. The
    // exact sets also rule out values outside them.
    EXPECT_EQ(videoItems.size(), 5U);
    EXPECT_EQ(firstOffers, (std::set<std::string>{"aBubble", "aFreeze"}));
    EXPECT_EQ(prices, (std::set{100, 200, 300, 400, 500, 600, 700, 800, 900}));
}

TEST_F(MatchWindowsTest, AnOfferIsSoldOnceAndOnlyForItsFullPrice) {
    sport::Tracker::setPropertyID("test");
    auto& window = showWindow(make<BonusWindow>());
    int spent = 0;
    for (const BonusButton* offer : {&window.offer1Btn(), &window.offer2Btn()}) {
        const int before = amountOf(offer->bonusID());
        // One coin short, the tap opens the store instead of selling. For a price of 300 that is
        // 299 coins; the added coin then makes the exact price, and the purchase leaves 0.
        wallet().setCoins(offer->price() - 1);
        tap(*offer);
        EXPECT_TRUE(dynamic_cast<TennisInAppWindow*>(topWindow()));
        EXPECT_EQ(amountOf(offer->bonusID()), before);
        key("Escape");

        wallet().addCoins(1);
        tap(*offer);
        EXPECT_EQ(wallet().coins(), 0);
        EXPECT_EQ(services().analytics->events.back().category, "anti_bought");
        EXPECT_EQ(services().analytics->events.back().value, offer->price());

        // There is money enough for another purchase, so only the offer being sold already can
        // keep the coins at 5000.
        wallet().setCoins(5000);
        tap(*offer);
        EXPECT_EQ(wallet().coins(), 5000);
        EXPECT_EQ(amountOf(offer->bonusID()), before + 1);
        spent += offer->price();
    }
    startGame();
    EXPECT_EQ(coinsSpent(), spent);
}

TEST_F(MatchWindowsTest, OnlyAWatchedVideoGivesItsItemAndThereIsOneTry) {
    for (const bool watched : {true, false}) {
        const std::string item = showWindow(make<BonusWindow>()).bonus1ID();
        const int before = amountOf(item);
        tapText("Watch video ");
        seconds(1);
        services().rewardedVideo->finish(watched ? 10 : 2);
        frames();
        EXPECT_EQ(amountOf(item), before + (watched ? 1 : 0));
        EXPECT_TRUE(showsTexture(watched ? "btn_ico_okay" : "btn_ico_cancel"));
        EXPECT_FALSE(showsText("Watch video "));

        // A touch beside the buttons must not close this window; only "Start" does.
        tap(Point{5, 5});
        EXPECT_TRUE(topWindow());
        tapText("Start");
        EXPECT_FALSE(topWindow());
    }

    // Set before the window is made, which then shows the cancel icon at once instead of the video
    // button.
    services().rewardedVideo->ready = false;
    showWindow(make<BonusWindow>());
    EXPECT_FALSE(showsText("Watch video "));
    EXPECT_TRUE(showsTexture("btn_ico_cancel"));
}

TEST_F(MatchWindowsTest, ThePauseCannotBeEndedByTouchBeforeItsDelay) {
    showWindow(make<PauseWindow>(2));
    // During the two seconds a touch does nothing and no play button shows. Afterwards a touch
    // anywhere ends the pause. A delay of 0 offers the button at once.
    tap(Point{5, 5});
    EXPECT_TRUE(topWindow());
    EXPECT_FALSE(showsTexture("btn_ico_play"));
    seconds(2);
    EXPECT_TRUE(showsTexture("btn_ico_play"));
    tap(Point{5, 5});
    EXPECT_FALSE(topWindow());

    showWindow(make<PauseWindow>(0));
    tap("btn_ico_play");
    EXPECT_FALSE(topWindow());
}

} // namespace
} // namespace tennis
