/*
 * Tests the rewards that cost the player nothing: videos in the store, sibling apps to install,
 * and promotions to tap. The fixture notes the coin balance once the game is set up, and
 * coinsGained() measures against that note. Scripted services take the place of the video player,
 * the list of installed apps and analytics, so a test decides when a video ends or an app appears.
 * Tests of the store call openStore() first, because pressRow() works on the window kept in store.
 */
#include "platform/audio/SoundManager.h"
#include "platform/runtime/Settings.h"
#include "ruze/display/button/promotion/CrossPromoLinks.h"
#include "sport/display/store/ItemInfo.h"
#include "sport/gameData/Currency.h"
#include "sport/utils/Tracker.h"
#include "support/ScriptedServices.h"
#include "support/SportTest.h"
#include "tennis/display/TennisPromoButton.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/window/TennisInAppWindow.h"

#include <gmock/gmock.h>

namespace tennis {
namespace {

using platform::AnalyticsEvent;
using platform::Settings;
using support::ScriptedServices;
using testing::ElementsAre;
using testing::IsEmpty;

class FreeRewardsTest : public support::SportTest {
protected:
    void SetUp() override {
        SportTest::SetUp();
        // Read after the base has set up the game, so only later changes count as gains. A
        // startGame() within a test leaves this mark alone, and totals run on across it.
        startingCoins_ = sport::Currency::getInstance().coins();
    }
    Ref<sport::UserData> createUserData() override { return make<TennisUserData>("KRV", "default"); }
    void prepareGame() override {
        SportTest::prepareGame();
        TennisAchievements::initAchievements();
        sport::Tracker::setPropertyID("account");
    }

    [[nodiscard]] int coinsGained() const { return sport::Currency::getInstance().coins() - startingCoins_; }
    static ruze::DataStorage& stats() { return TennisUserData::current().globalStats(); }
    static std::string sibling(std::size_t index, std::string_view field) {
        return Settings::records("siblingApps").at(index).text(field);
    }

    void openStore() {
        store = &showWindow(make<TennisInAppWindow>(Value::map({{"tab", "ANY"}})));
        seconds(0.5);
    }
    /// Answers the row's price afterwards.
    std::string pressRow(std::size_t row) {
        // The tap may change the row's label, so the sprite is looked up only afterwards.
        tap(*store->buttons().at(row));
        return store->itemSprites().at(row)->price();
    }

    /// Draws until the button shows that link.
    TennisPromoButton& showPromo(const std::string& link) {
        // Each new button draws its own promotion, so buttons are made until one matches. For a
        // link of weight 1 in 13, the chance of 500 misses in a row is about 4 in 10^18.
        currentScreen().removeChildren(true);
        for (int draw = 0; draw < 500; ++draw)
            if (const auto button = make<TennisPromoButton>(); button->currentPromo()->link == link)
                return show(button, {100, 100});
        throw Error(link + " is never drawn");
    }

    Weak<TennisInAppWindow> store;

private:
    int startingCoins_ = 0;
};

TEST_F(FreeRewardsTest, TheLocalClipPaysAfterFiveSecondsInTheForeground) {
    openStore();
    EXPECT_TRUE(showsText("Free coins (250)"));
    tapText("Watch Ad");
    // Escape must not end the clip, and the ten seconds while minimized must not count. In the
    // foreground 4.7 seconds pay nothing; 0.4 more make 5.1 and bring the 250 coins.
    key("Escape");
    minimize();
    seconds(10);
    restore();
    seconds(4.7);
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_THAT(playedSounds(), testing::Contains("Tenis_Odraz_1"));

    seconds(0.4);
    EXPECT_EQ(coinsGained(), 250);
    EXPECT_EQ(topWindow(), store.get());
    EXPECT_TRUE(showsText("Watch Ad"));

    // The other casts, without sound.
    engine().setSoundControlState(ruze::QelEngine::SOUND_ALL_MUTED);
    forgetSounds();
    for (int clip = 0; clip < 3; ++clip) {
        tapText("Watch Ad");
        seconds(5.1);
    }
    EXPECT_THAT(playedSounds(), testing::Each("Button_Click"));
    startGame();
    EXPECT_EQ(coinsGained(), 1000);
    EXPECT_EQ(stats().getInt("coinsEarned"), 0);
}

TEST_F(FreeRewardsTest, AVideoThatFailsOrAnswersTooLatePaysNothing) {
    auto& video = *ScriptedServices::install().rewardedVideo;
    openStore();
    pressRow(0);
    video.ready = false;
    video.finish(2);
    EXPECT_TRUE(showsText("Unavailable at the moment"));
    EXPECT_EQ(pressRow(0), "Try later");
    EXPECT_EQ(topWindow(), store.get());

    video.ready = true;
    tap("ico_free_coin");
    pressRow(0);
    // Escape gives up the running video, so its later finish must not pay. The store has to stay
    // open, since the next press uses it.
    key("Escape");
    video.finish();
    ASSERT_EQ(topWindow(), store.get());

    pressRow(0);
    // Here the window is gone before the video reports back. The late answer must neither pay nor
    // bring up a window.
    currentScreen().closeExternalWindow();
    frames();
    video.finish();
    EXPECT_FALSE(topWindow());
    // Four presses but three plays, as the one answered with "Try later" started nothing.
    EXPECT_EQ(video.plays, 3);
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_FALSE(engine().sound().getGroup("SFX").mute());
}

TEST_F(FreeRewardsTest, AnInstallationIsRewardedOnceInTheStoreOrOnThePromotion) {
    ScriptedServices& services = ScriptedServices::install();
    auto& apps = *services.installedApps;
    const std::vector all{sibling(0, "applicationID"), sibling(1, "applicationID"), sibling(2, "applicationID")};
    stats().set("spMatches", 20);
    openStore();
    EXPECT_TRUE(showsText("Free coins (500) - Try " + sibling(0, "title")));
    EXPECT_FALSE(showsText("loading..."));
    // Presses alternate between requesting the app and checking for it: the first and third send a
    // request, the second finds nothing and goes back to "Install". Once the app is there, one
    // press leads to "Claim" and only the next one pays.
    EXPECT_EQ(pressRow(1), "Check app");
    EXPECT_EQ(pressRow(1), "Install");
    EXPECT_EQ(pressRow(1), "Check app");
    EXPECT_THAT(apps.installRequests, ElementsAre(all[0], all[0]));
    apps.installed = all;
    EXPECT_EQ(pressRow(1), "Claim");
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_EQ(pressRow(1), "Claimed");
    pressRow(1);
    EXPECT_EQ(coinsGained(), 500);

    stats().set("spMatches", 21);
    pressRow(2);
    EXPECT_TRUE(showsText("Free coins (1000) - Try " + sibling(2, "title")));
    EXPECT_EQ(coinsGained(), 1500);
    EXPECT_EQ(stats().getInt("coinsEarned"), 0);
    tap(Point{5, 470});
    tap("btn_ico_cancel");

    EXPECT_FALSE(showPromo(sibling(0, "link")).rewardVisible());
    TennisPromoButton& promo = showPromo(sibling(2, "link"));
    // With nothing installed, the first tap only requests the app. The second pays 500 coins, and
    // the third is a mere click.
    apps.installed = apps.installRequests = {};
    tap(promo);
    EXPECT_TRUE(promo.rewardVisible());
    EXPECT_THAT(apps.installRequests, ElementsAre(all[2]));
    apps.installed = all;
    tap(promo);
    tap(promo);
    EXPECT_FALSE(promo.rewardVisible());
    // The click event names the reward even after it has been paid, so all three taps log the same
    // event. Claims made in the store add " AND" to the key, the claim on the promotion does not.
    const AnalyticsEvent click{"promoClick", sibling(2, "link"), "500 COINS", 500};
    EXPECT_THAT(services.analytics->events,
                ElementsAre(AnalyticsEvent{"claimPromo", sibling(0, "counterKey") + " AND", "500", 500},
                            AnalyticsEvent{"claimPromo", sibling(1, "counterKey") + " AND", "1000", 1000}, click, click,
                            AnalyticsEvent{"claimPromo", sibling(2, "counterKey"), "500", 500}, click));

    startGame();
    ScriptedServices::install().installedApps->installed = all;
    // All rewards are used up by now, so the total stays at 500 + 1000 + 500 = 2000. Only the 500
    // from the promotion count as coinsEarned.
    for (std::size_t game = 0; game < all.size(); ++game) tap(showPromo(sibling(game, "link")));
    openStore();
    for (const std::size_t row : {1U, 2U, 3U}) EXPECT_EQ(pressRow(row), "Claimed");
    EXPECT_EQ(coinsGained(), 2000);
    EXPECT_EQ(stats().getInt("coinsEarned"), 500);
    EXPECT_THAT(openedUrls(), IsEmpty());
}

TEST_F(FreeRewardsTest, PromotionsAreDrawnByWeight) {
    constexpr int DRAWS_PER_WEIGHT = 200;
    std::map<std::string, int> draws;
    const auto button = make<TennisPromoButton>();
    button->addPromoEntry("never", "ico_coin", 0);
    // With three sibling games the weights add up to 2 + 1 + 1 + 1 + 2 + 3 * 2 = 13, which gives
    // 200 expected draws per unit of weight. Weight 2 means 400 draws with a standard deviation of
    // about 18, so chance rarely exceeds the tolerance of 70.
    for (int draw = 0; draw < 13 * DRAWS_PER_WEIGHT; ++draw) {
        button->showRandomPromo();
        ++draws[button->currentPromo()->link];
    }
    std::map<std::string, int> weights{{Settings::text("links.facebook"), 2},
                                       {Settings::text("links.twitter"), 1},
                                       {Settings::text("links.youtube"), 1},
                                       {Settings::text("links.googlePlus"), 1},
                                       {Settings::text("links.customGame"), 2}};
    for (const ruze::CrossPromoLinks& game : ruze::CrossPromoLinks::all()) weights[game.androidLink] = 2;
    // A link too many, such as the entry of weight 0, would make the sizes differ.
    ASSERT_EQ(draws.size(), weights.size());
    for (const auto& [link, weight] : weights) EXPECT_NEAR(draws[link], weight * DRAWS_PER_WEIGHT, 70) << link;
    EXPECT_THROW(make<ruze::PromoButton>()->showRandomPromo(), Error);
}

TEST_F(FreeRewardsTest, LinksOpenAndTheMakersPageMakesAFan) {
    const auto& analytics = *ScriptedServices::install().analytics;
    const auto& unlocked = ruze::Game::achievementsManager()->unlockedAchievements();
    const std::string videos = Settings::text("links.youtube");
    const std::string page = Settings::text("links.facebook");
    tap(showPromo(videos));
    EXPECT_THAT(unlocked, IsEmpty());
    EXPECT_THAT(analytics.events, ElementsAre(AnalyticsEvent{"promoClick", videos, "without reward", 0}));
    tap(showPromo(page));
    ASSERT_EQ(unlocked.size(), 1U);
    EXPECT_EQ(unlocked.front()->ID(), "FACEBOOK_FAN");
    EXPECT_THAT(openedUrls(), ElementsAre(videos, page));
    EXPECT_THAT(unconsumedActionIDs(), IsEmpty());
}

TEST_F(FreeRewardsTest, ARewardedLinkPaysOncePerButtonWhenItOpens) {
    const int diamonds = sport::Currency::getInstance().diamond();
    // Answers the diamonds gained since the test began, not those of this button alone. The two
    // taps show that one button pays once.
    const auto pressTwice = [&](const std::string& link) {
        TennisPromoButton& button = showPromo(Settings::text("links.twitter"));
        button.addRewardedPromoEntry(link, "promo_hoops", {"DIAMOND", "visits", "ico_diamant", 3}, 2, 13);
        while (button.currentPromo()->link != link) button.showRandomPromo();
        tap(button);
        tap(button);
        return sport::Currency::getInstance().diamond() - diamonds;
    };
    EXPECT_EQ(pressTwice("file:///refused"), 0);
    // Three new buttons at 3 diamonds each would make 9, but the total stops at 6 because the
    // third pays nothing.
    for (const int total : {3, 6, 6}) EXPECT_EQ(pressTwice("https://example.org/"), total);
}

} // namespace
} // namespace tennis
