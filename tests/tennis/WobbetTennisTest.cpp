/*
 * Runs the tennis game as a whole, through loading, the main menu and the credits, and starts it
 * again to see what outlasts a run. The fixture brings the game to its menu; the tests then act by
 * taps and keys and read the screens, the saved statistics and what the scripted services
 * recorded. Most rules checked here concern state that crosses a boundary: saved data after
 * closing, a language after a restart, or a request that is still waiting for its answer.
 */
#include "support/WobbetTennisTest.h"

#include "platform/audio/SoundManager.h"
#include "platform/display/Display.h"
#include "platform/storage/SaveFile.h"
#include "ruze/screen/ALevelScreen.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/window/LanguageWindow.h"
#include "tennis/level/TennisMultiplayerLevel.h"

#include <gmock/gmock.h>

namespace tennis {
namespace {

using platform::AnalyticsEvent;
using platform::Settings;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

constexpr int WINDOW_FRAMES = 60;

// Adds nothing to the fixture and only gives its tests a suite name of their own.
class Application : public support::WobbetTennisTest {};
class MainMenu : public support::WobbetTennisTest {
protected:
    [[nodiscard]] static bool windowIsOpen() { return screens()->activeScreen()->openedExtWindow() != nullptr; }
};
class Credits : public support::WobbetTennisTest {
protected:
    void SetUp() override {
        // The base has to bring the game to the menu first, as the credits button is tapped there.
        WobbetTennisTest::SetUp();
        tap("btn_ico_credits");
        awaitScreen("scr_cred");
    }
};

TEST_F(Application, LoadsUnderItsTitleThenPlaysMusicAndOpensTheServices) {
    restart();
    // Two frames after the start the game is still loading, so the title can be seen before the
    // menu replaces it.
    frames(2);
    EXPECT_TRUE(showsTexture("title.png"));
    awaitScreen("scr_menu");
    EXPECT_FALSE(showsTexture("title.png"));

    EXPECT_TRUE(engine().sound().soundIsPlaying("Music"));
    // ElementsAre fixes both order and number: the start is reported first, then the resolution,
    // of which only the category is compared because its values depend on the display.
    EXPECT_THAT(services().analytics->events, ElementsAre(AnalyticsEvent{"gameInit", "android", "0.9.05.00"},
                                                          Field(&AnalyticsEvent::category, "resolution")));
    EXPECT_TRUE(services().ratePrompt->config);
    EXPECT_FALSE(services().adNetwork->requests.empty());
}

TEST_F(Application, ReportsAnUncaughtErrorAndGoesOn) {
    // The error is thrown when a tween completes, thus inside a frame, so the game itself has to
    // catch it, report it and keep running. The message follows the prefix EID:0msg: in the
    // reported event.
    displayClock().tween(&engine(), 0.01).onComplete({&engine(), [] { throw Error("boom"); }});
    frames(2);
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_THAT(services().analytics->events, Contains(AnalyticsEvent{"error", "android_0.9.05.00", "EID:0msg:boom"}));
    EXPECT_TRUE(running());
}

TEST_F(Application, SavesUnflushedStatisticsHoweverItIsClosed) {
    // Nothing here saves explicitly, so the value is kept only if closing writes it. The first
    // round closes by the button, the second by starting again while the game is running.
    userData().globalStats().set("spMatches", 3);
    tap("btn_ico_cancel");
    EXPECT_FALSE(running());
    startAgain();
    EXPECT_EQ(userData().globalStats().getInt("spMatches"), 3);

    // As when the window is closed.
    userData().globalStats().set("spMatches", 4);
    startAgain();
    EXPECT_EQ(userData().globalStats().getInt("spMatches"), 4);
}

TEST_F(Application, LeavesNoEmptyRecordOnTheDisk) {
    // The pickers ask for the record of every player and racket that they show.
    tap("btn_ico_play");
    awaitScreen("P_P_SCR");
    tap("btn_gentlemen");
    frames(2 * WINDOW_FRAMES);
    // The only change made to any player, so the stored text may hold this single record, whatever
    // else the pickers looked up.
    sport::PlayerPresets::getPlayer(HUMAN)->setLocked(false);
    key("Escape");
    frames(2 * WINDOW_FRAMES);
    key("Escape");
    awaitScreen("scr_menu");
    tap("btn_ico_cancel");
    // The file is read only after the game has closed and written it.
    ASSERT_FALSE(running());

    const auto rows = platform::SaveDatabase(dataFolder() / platform::SaveFile::FILE_NAME).read();
    EXPECT_EQ(rows.at("KRV.default._un_pls"), R"({"pm28":{"locked":false}})");
    for (const char* store : {"KRV.default._un_pls", "KRV.default._un_rck"}) {
        // A store may be missing altogether, which is fine. If it is there, an empty record would
        // appear in its text as a key followed by :{}.
        if (rows.contains(store)) {
            EXPECT_THAT(rows.at(store), Not(HasSubstr(":{}"))) << store;
        }
    }
}

TEST_F(Application, StartsTheOneScreenMatchOnRequest) {
    // The option has to be set before the restart, since it decides which screen the game starts
    // with.
    runtimeParams.options.start = platform::Options::Start::ONE_SCREEN;
    restart();
    awaitScreen("scr_level");
    const auto& screen = dynamic_cast<ruze::ALevelScreen&>(*screens()->activeScreen());
    EXPECT_TRUE(dynamic_cast<TennisMultiplayerLevel*>(screen.currentLevel()));
}

TEST_F(MainMenu, TheLogoUnlocksItsAchievementOnceAndForGood) {
    tap("qel_logo600x600");
    EXPECT_THAT(openedUrls(), ElementsAre(Settings::text("links.web")));
    EXPECT_THAT(playedSounds(), Contains("Achievement_Acquired"));
    EXPECT_THAT(services().analytics->events, Contains(AnalyticsEvent{"ach_unlocked", "Zorazaro", ""}));
    frames(WINDOW_FRAMES);
    EXPECT_TRUE(showsText("Zorazaro"));

    startAgain();
    tap("qel_logo600x600");
    // The achievement was saved as unlocked in the first run, so the same tap in the new run plays
    // no sound.
    EXPECT_THAT(playedSounds(), Not(Contains("Achievement_Acquired")));
}

TEST_F(MainMenu, TheBackKeyAsksBeforeClosing) {
    // Each way out must close the question and leave the game running, or the next round could not
    // open it again with Escape.
    const std::function<void()> waysOut[]{[this] { tapText("Cancel"); }, [this] { key("Escape"); },
                                          [this] { key("Home"); }};
    for (const auto& wayOut : waysOut) {
        key("Escape");
        frames(WINDOW_FRAMES);
        ASSERT_TRUE(showsText("Close the game?"));
        wayOut();
        EXPECT_FALSE(windowIsOpen());
        ASSERT_TRUE(running());
    }
    // With no window open Home asks the question itself, although above it dismissed an open one.
    key("Home");
    frames(WINDOW_FRAMES);
    tapText("Yes");
    EXPECT_FALSE(running());
}

TEST_F(MainMenu, TheFlagFollowsTheLanguage) {
    // The texture names are read first, because both the taps and the checks find a flag by its
    // texture.
    const std::string english = sport::LanguageWindow::flagOf("en-US")->name();
    const std::string czech = sport::LanguageWindow::flagOf("cs-CZ")->name();
    tap(english);
    frames(WINDOW_FRAMES);
    tap(czech);
    key("Escape");
    EXPECT_FALSE(windowIsOpen());
    // The first round checks the running game and the second the restarted one, so the choice must
    // have been saved.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(showsTexture(czech));
        EXPECT_FALSE(showsTexture(english));
        startAgain();
    }
}

TEST_F(MainMenu, PlayContinuesASavedCupOnlyWhileThereIsOne) {
    // The win is played before the restart, so the button can appear only if the cup was saved and
    // loaded again.
    playCup("W");
    startAgain();
    tap("btn_ico_play");
    awaitScreen("P_P_SCR");
    EXPECT_TRUE(showsTexture("btn_iko_kostage"));

    TCup::deleteCurrentCup();
    // The menu is entered anew after the deletion, so that play decides by the present state of
    // the cup.
    changeTo("scr_menu");
    tap("btn_ico_play");
    awaitScreen("P_P_SCR");
    EXPECT_FALSE(showsTexture("btn_iko_kostage"));
}

TEST_F(MainMenu, TheServiceButtonRetriesWhicheverStepFailed) {
    auto& service = *services().gameService;
    tap("google_play");
    // The second tap comes while the first sign-in is unanswered and must not send another
    // request. After the failure a tap is accepted again.
    tap("google_play");
    EXPECT_THAT(service.requests, ElementsAre("signIn"));
    service.onSignInFailed_Sig.dispatch();
    tap("google_play");
    service.acceptSignIn();
    tap("btn_ico_restart");
    // The accepted sign-in and the tap after it lead to one load in all. The exchange empties the
    // list, so the later check sees only what follows the failed load.
    EXPECT_THAT(std::exchange(service.requests, {}), ElementsAre("signIn", "signIn", "load"));

    service.onAchievementsLoadFailed_Sig.dispatch();
    // After a failed load the leaderboard button is missing, and it can be tapped once the
    // repeated load has succeeded.
    EXPECT_FALSE(showsTexture("btn_ico_winscreen"));
    tap("btn_ico_restart");
    service.onAchievementsLoaded_Sig.dispatch({});
    tap("achiev_bg2");
    tap("btn_ico_winscreen");
    tap("qel_logo600x600");
    EXPECT_THAT(service.requests, ElementsAre("load", "achievements", "leaderboard all",
                                              "unlock " + Settings::text("achievements.android.ZORAZARO")));

    // The hook runs before the next start, so the menu is built when the service is already known
    // to be unsupported.
    beforeStart = [] { services().gameService->supported = false; };
    startAgain();
    EXPECT_FALSE(showsTexture("google_play"));
}

TEST_F(Credits, EveryLinkOpensItsPageAndOnlyTheLogoCounts) {
    const std::pair<const char*, const char*> links[]{{"qel_social_qelplayHD", "links.play"},
                                                      {"qel_social_googleHD", "links.googlePlus"},
                                                      {"qel_social_youtubeHD", "links.youtube"},
                                                      {"qel_social_twitterHD", "links.twitter"},
                                                      {"qel_social_facebookHD", "links.facebook"},
                                                      {"qel_social_wobbet", "links.customGame"},
                                                      {"qel_logo600x600", "links.web"}};
    for (const auto& [texture, setting] : links) {
        // Checked before every tap, this shows that none of the links tapped so far has set the
        // flag. The logo must therefore stay last in the list, since its own tap is the one that
        // counts.
        EXPECT_FALSE(userData().globalStats().getBool("qelGLogoClicked"));
        tap(texture);
        ASSERT_FALSE(openedUrls().empty());
        EXPECT_EQ(openedUrls().back(), Settings::text(setting));
    }
    EXPECT_THAT(playedSounds(), Contains("Achievement_Acquired"));
}

TEST_F(Credits, TheVersionTogglesTheStatisticsWhichOutlastTheVisit) {
    tapText("v 0.9.05.00");
    tap("btn_ico_mainmenu");
    awaitScreen("scr_menu");
    // The setting belongs to the display and not to the credits screen, so it stays on in the
    // menu. A second tap on the version turns it off again.
    EXPECT_TRUE(runtime().display().showStats());

    changeTo("scr_cred");
    tapText("v 0.9.05.00");
    EXPECT_FALSE(runtime().display().showStats());
    key("F10");
    awaitScreen("scr_menu");
}

} // namespace
} // namespace tennis
