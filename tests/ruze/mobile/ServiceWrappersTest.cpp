/*
 * Checks the wrappers that stand between the game and its services for achievements, scores and
 * advertising. In most tests scripted services stand in for the real ones: the test calls a
 * wrapper, plays the service's answer by dispatching a signal, and compares the recorded requests
 * with the reported results. The wrappers remember what is loading or waiting for an answer, so
 * the order of the steps matters. Two sign-in tests run without scripted services, one through
 * buttons on the stage and one with services turned off.
 */
#include "ruze/display/Button.h"
#include "ruze/mobile/android/GoogleGamesUtils.h"
#include "ruze/mobile/monetisation/AdMobUtils.h"
#include "ruze/mobile/monetisation/LeadBoltUtils.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/AchievementManager.h"
#include "support/GameTest.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using platform::OnlineAchievement;
using testing::ElementsAre;
using testing::IsEmpty;
using Ad = platform::AdNetwork::Ad;

class OnlineAchievementsTest : public support::GameTest {
protected:
    /// An achievement's online id is its own, but for "offline", which has none.
    AchievementManager& linkManager(std::initializer_list<const char*> unlocked) {
        manager_ = make<AchievementManager>();
        for (const std::string id : {"new", "sent", "steps", "secret", "locked", "offline"}) {
            const auto achievement = make<Achievement>(id, "Title " + id, "");
            if (id != "offline") achievement->setAndroidID(id);
            manager_->addAchievement(achievement);
        }
        // These unlocks come before the link, so they are not mirrored by themselves and wait for
        // a sync. A test that unlocks through the returned manager checks the mirrored path
        // instead.
        for (const char* id : unlocked) manager_->unlockAchievement(id);
        GoogleGamesUtils::getInstance().linkAchievementManager(manager_);
        return *manager_;
    }

    GoogleGamesUtils& listenToResults() {
        GoogleGamesUtils& games = GoogleGamesUtils::getInstance();
        // Puts the answers of four signals into one list, a plus for success and a minus for
        // failure, so their order can be checked as well.
        const auto note = [this](const std::string& what, bool success) {
            results.push_back(what + (success ? "+" : "-"));
        };
        games.onSignInResult_Sig.add([note](bool success) { note("signIn", success); });
        games.onSyncToGoogleResult_Sig.add([note](bool success, const auto*) { note("sync", success); });
        games.onAchievementUnlockResult_Sig.add([note](bool success, const std::string& id) { note(id, success); });
        games.onSubmitScoreResult_Sig.add([note](bool success, const std::string& id, int) { note(id, success); });
        return games;
    }

    void TearDown() override {
        manager_.reset();
        GameTest::TearDown();
    }

    std::vector<std::string> results;

private:
    Ref<AchievementManager> manager_;
};

TEST_F(OnlineAchievementsTest, EverythingFailsAtOnceUntilThePlayerHasSignedIn) {
    auto& service = *support::ScriptedServices::install().gameService;
    GoogleGamesUtils& games = listenToResults();
    EXPECT_THROW(make<GoogleGamesUtils>(), Error);

    EXPECT_FALSE(games.unlockAchievement("a"));
    EXPECT_FALSE(games.syncAchievementsToGoogle());
    EXPECT_FALSE(games.submitScore("board", 7));
    EXPECT_FALSE(games.loadAchievements() || games.displayAchievements() || games.displayLeaderBoards());
    // Unlock, sync and score reported their failure through signals, while loading and displaying
    // just returned false. An unlock mirrored from the manager stays silent when signed out: there
    // is no "new-" in the list.
    linkManager({}).unlockAchievement("new", true);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("a-", "sync-", "board-"));
    EXPECT_THAT(service.requests, IsEmpty());

    games.signIn();
    service.onSignInFailed_Sig.dispatch();
    games.signIn();
    service.acceptSignIn();
    // The player is signed in already, so this reports success without a third request to the
    // service.
    games.signIn();
    EXPECT_TRUE(games.submitScore("board", 7) && games.displayAchievements() && games.displayLeaderBoards());
    service.onScoreSubmitted_Sig.dispatch("board", 7);
    service.onScoreSubmitFailed_Sig.dispatch("board", 7);
    EXPECT_THAT(results, ElementsAre("signIn-", "signIn+", "signIn+", "board+", "board-"));
    EXPECT_THAT(service.requests, ElementsAre("signIn", "signIn", "score board 7", "achievements", "leaderboard all"));
}

TEST_F(OnlineAchievementsTest, TheSyncSendsOnlyWhatTheServiceIsMissingAndLaterUnlocksAreMirrored) {
    auto& service = *support::ScriptedServices::install().gameService;
    service.signedIn = true;
    GoogleGamesUtils& games = listenToResults();
    AchievementManager& manager = linkManager({"new", "sent", "steps", "secret"});
    // Only secret and new are unlocked here and missing there, and they are sent in the order of
    // this list. sent is unlocked online already, steps is incremental, locked is not unlocked in
    // the manager and stranger is unknown to it.
    const platform::OnlineAchievements list{{.id = "secret", .state = OnlineAchievement::State::HIDDEN},
                                            {.id = "sent", .state = OnlineAchievement::State::UNLOCKED},
                                            {.id = "steps", .type = OnlineAchievement::Type::INCREMENTAL},
                                            {.id = "locked"},
                                            {.id = "stranger"},
                                            {.id = "new"}};
    EXPECT_TRUE(games.syncAchievementsToGoogle());
    service.onAchievementsLoadFailed_Sig.dispatch();
    EXPECT_TRUE(games.syncAchievementsToGoogle());
    service.onAchievementsLoaded_Sig.dispatch(list);
    // No sync is waiting for this second list, so it must cause neither requests nor a result.
    service.onAchievementsLoaded_Sig.dispatch(list);
    service.onUnlockSucceeded_Sig.dispatch("secret");
    service.onUnlockFailed_Sig.dispatch("new");
    EXPECT_THAT(results, ElementsAre("sync-", "sync+", "secret+", "new-"));
    EXPECT_THAT(std::exchange(service.requests, {}), ElementsAre("load", "load", "unlock secret", "unlock new"));

    // Without an online id there is nothing to send, so only "locked" reaches the service.
    manager.unlockAchievement("offline", true);
    manager.unlockAchievement("locked", true);
    EXPECT_THAT(service.requests, ElementsAre("unlock locked"));
}

TEST_F(OnlineAchievementsTest, SigningInLocallyShowsTheUnlockedAchievements) {
    GoogleGamesUtils& games = listenToResults();
    Button& signIn = show(games.getSignInButton(), {20, 20});
    signIn.setTexture("btn_maly_bg1");
    tap(signIn);
    frames(10);
    tapText("Sign in");

    linkManager({"secret"});
    games.syncAchievementsToGoogle();
    frames(2);
    EXPECT_THAT(results, ElementsAre("signIn+", "sync+", "secret+"));
    games.displayAchievements();
    frames(10);
    // The manager has six achievements, but offline has no online id, which leaves 5; secret is
    // the one unlocked.
    EXPECT_TRUE(showsText("Achievements: 1 of 5"));
    EXPECT_NEAR(locate("achiev_bg1").y, locateText("Title secret").y, 15);
}

TEST_F(OnlineAchievementsTest, WithoutServicesThereIsNoSignIn) {
    // The option has to be set before startGame(), and the instance fetched after it, for the game
    // to run without services.
    runtimeParams.options.services = platform::Options::Services::NONE;
    startGame();
    GoogleGamesUtils& games = listenToResults();
    EXPECT_FALSE(games.getSignInButton());
    games.signIn();
    EXPECT_THAT(results, ElementsAre("signIn-"));
}

TEST(AdMobUtils, KeepsOneInterstitialAhead) {
    auto& network = *support::ScriptedServices::install().adNetwork;
    EXPECT_THROW(AdMobUtils::init("", "full"), Error);
    network.supported = false;
    // On an unsupported network init() sends nothing and does not count as done, which is why the
    // next init() succeeds and only the one after it throws.
    AdMobUtils::init("strip", "full");
    AdMobUtils::showBanner();
    EXPECT_FALSE(AdMobUtils::showInterstitialIfReady());
    EXPECT_THAT(network.requests, IsEmpty());

    network.supported = true;
    AdMobUtils::init("strip", "full");
    EXPECT_THROW(AdMobUtils::init("strip", "full"), Error);
    // A failed banner leaves the interstitial alone, and a failed interstitial is not loaded again
    // at once: "load full" stands in the list a single time.
    network.onAdFailed_Sig.dispatch(Ad::BANNER);
    EXPECT_FALSE(AdMobUtils::showInterstitialIfReady());
    network.onAdFailed_Sig.dispatch(Ad::INTERSTITIAL);
    EXPECT_THAT(std::exchange(network.requests, {}), ElementsAre("start strip", "load full"));

    EXPECT_FALSE(AdMobUtils::showInterstitialIfReady());
    network.interstitialReady = true;
    network.onAdReceived_Sig.dispatch(Ad::INTERSTITIAL);
    // With an ad ready, and again with one on the screen, loadInterstitial() starts no further
    // load. Dismissing the ad starts the next.
    AdMobUtils::loadInterstitial();
    EXPECT_TRUE(AdMobUtils::showInterstitialIfReady());
    network.onScreenPresented_Sig.dispatch(Ad::INTERSTITIAL);
    AdMobUtils::loadInterstitial();
    EXPECT_THAT(std::exchange(network.requests, {}), ElementsAre("load full", "show"));
    network.onScreenDismissed_Sig.dispatch(Ad::INTERSTITIAL);

    // No banner has been requested since init() succeeded, and hiding must cope with that.
    EXPECT_NO_THROW(AdMobUtils::hideBanner());
    AdMobUtils::showBanner();
    AdMobUtils::setBannerVisibility(false);
    EXPECT_EQ(network.bannerVisible, false);
    EXPECT_THAT(network.requests, ElementsAre("load full", "banner BOTTOM CENTER"));
}

TEST(LeadBoltUtils, AnswersEachRequestOnce) {
    auto& network = *support::ScriptedServices::install().interstitialNetwork;
    std::string heard;
    const auto request = [&] {
        LeadBoltUtils::showInterstitial([&] { heard += "failed "; }, [&] { heard += "opened "; });
    };
    // Before init() a request gets neither callback, as the text at the end shows.
    request();
    EXPECT_THROW(LeadBoltUtils::init("", "audio"), Error);
    LeadBoltUtils::init("full", "audio");
    EXPECT_THROW(LeadBoltUtils::init("full", "audio"), Error);

    request();
    // The first answer settles the request, and the opposite one that follows is dropped. Two
    // requests therefore give two loads and two words, not four.
    network.onAdLoaded_Sig.dispatch();
    network.onAdFailed_Sig.dispatch();
    request();
    network.onAdFailed_Sig.dispatch();
    network.onAdLoaded_Sig.dispatch();
    EXPECT_EQ(heard, "opened failed ");
    EXPECT_EQ(network.loads, 2);
}

} // namespace
} // namespace ruze
