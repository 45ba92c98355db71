/*
 * Plays the player's part in front of the local services and checks their views, their answers and
 * the files they leave. Views are found by the textures of their buttons and by their texts, and
 * need a few frames to fade in before they can be tapped. Answers come back through signals or
 * through noteOutcome, which collects them in outcomes. Several tests restart the application in
 * between, so that only what was stored can carry over.
 */
#include "platform/core/Json.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/ImageCodec.h"
#include "platform/runtime/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameService.h"
#include "platform/services/InstalledApps.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServiceError.h"
#include "platform/services/Services.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/local/LocalRatePrompt.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Outcome = SocialNetwork::Outcome;

class LocalServicesTest : public support::RuntimeTest {
protected:
    void SetUp() override { start(); }

    /// Whether a view is up, once it has had time to fade in.
    bool viewIsOpen() {
        frames(2);
        return showsTexture("service_confirm");
    }
    void choose(std::string_view button) {
        frames(2);
        tap(button);
    }

    std::vector<Outcome> outcomes;
    Callback<Outcome> noteOutcome = [this](Outcome outcome) { outcomes.push_back(outcome); };
};

// Sets an environment variable for a scope and puts the former state back. The optional tells a
// variable that was unset, which is removed again, from one that was set but empty. The name is
// kept as a pointer, so it has to outlive the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(LocalServicesTest, TheTopViewTakesEveryTouchAndKey) {
    int heardByGame = 0;
    // A quad over the whole stage hears every touch that a view lets through, wherever it lands.
    const auto game = stage().addChild(make<Quad>(stage().stageWidth(), stage().stageHeight()));
    game->addEventListener(TouchEvent::TOUCH, game.get(), [&] { ++heardByGame; });
    runtime().onKeyDown_Sig.add(game.get(), [&] { ++heardByGame; });
    int refusals = 0;
    Services::gameService().onSignInFailed_Sig.add([&] { ++refusals; });

    Services::gameService().signIn();
    // This dialog lies over the sign-in view. The tap and Space do nothing, and the first Escape
    // cancels the dialog alone, so no refusal is counted yet.
    Services::socialNetwork().showRequestDialog({"Hello", "Game", ""}, noteOutcome);
    tap(Point{10, 10});
    key("Space");
    key("Escape");
    EXPECT_THAT(outcomes, ElementsAre(Outcome::CANCELLED));
    EXPECT_EQ(refusals, 0);

    // Neither sliding off a button nor minimising the window on it is a click.
    press("service_confirm");
    moveTo({10, 10});
    release();
    press("service_confirm");
    minimize();
    restore();
    release();
    // The two presses above did not confirm, so the sign-in view is still open and takes this
    // Escape as a refusal.
    key("Escape");
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Services::gameService().isSignedIn());
    EXPECT_EQ(heardByGame, 0);
    ASSERT_TRUE(running());

    // With both views closed, the same key that was swallowed before reaches the game.
    key("Space");
    EXPECT_EQ(heardByGame, 1);
}

TEST_F(LocalServicesTest, UnlocksAndBestScoresOutlastARestart) {
    OnlineAchievements all;
    for (int number = 0; number < 12; ++number)
        all.push_back({.id = std::to_string(number), .title = "Feat " + std::to_string(number)});
    std::vector<std::string> rejected;
    Services::gameService().onUnlockFailed_Sig.add([&](const std::string& id) { rejected.push_back(id); });
    Services::gameService().describeAchievements(all);
    Services::gameService().unlockAchievement("11");
    Services::gameService().unlockAchievement("unknown");
    for (const int score : {5, 9, 7}) Services::gameService().submitScore("Aces", score);
    // A refusal is not reported within the call but in a later turn, so the list is still empty
    // here.
    EXPECT_THAT(rejected, IsEmpty());
    frames();
    EXPECT_THAT(rejected, ElementsAre("unknown"));

    restart();
    Services::gameService().describeAchievements(all);
    Services::gameService().showAchievements();
    ASSERT_TRUE(viewIsOpen());
    // The view opens on a page with the one unlocked achievement; Feat 10 is a page back.
    EXPECT_TRUE(showsText("Achievements: 1 of 12"));
    EXPECT_TRUE(showsText("Feat 11"));
    EXPECT_FALSE(showsText("Feat 10"));
    choose("service_previous");
    EXPECT_TRUE(showsText("Feat 10"));
    choose("service_confirm");

    Services::gameService().showLeaderboards({});
    ASSERT_TRUE(viewIsOpen());
    // The best score stays 9 although 7 was submitted after it, and it is read after a restart.
    EXPECT_TRUE(showsText("Best score: 9"));
}

TEST_F(LocalServicesTest, PostsAreSavedSideBySideAndAFailedOneSaysSo) {
    const Bitmap photo(12, 6, 0xFF336699);
    const auto post = [&](const std::string& message) {
        const std::size_t answered = outcomes.size();
        Services::socialNetwork().postPhoto(message, photo, noteOutcome);
        // The callback must not run inside postPhoto, so the count is compared before any frame
        // has passed.
        EXPECT_EQ(outcomes.size(), answered);
        frames(2);
    };
    const auto folder = dataFolder() / "shared";
    // A plain file where the folder should be makes saving fail. Its message has to be closed, and
    // the file removed, before the next post can succeed.
    writeFile(folder, "a file in the folder's place");
    post("");
    EXPECT_TRUE(showsText("Picture not saved"));
    choose("service_confirm");

    std::filesystem::remove(folder);
    post("");
    post("I won!");
    // The failed post uses up no name: the next is picture.png, and the one after it
    // picture-2.png, with its message beside it in picture-2.txt.
    EXPECT_THAT(outcomes, ElementsAre(Outcome::FAILED, Outcome::FINISHED, Outcome::FINISHED));
    EXPECT_EQ(loadPng(folder / "picture.png").pixel(3, 3), 0xFF336699);
    EXPECT_EQ(readFile(folder / "picture-2.txt"), "I won!");
    EXPECT_THAT(visibleTexts(), testing::Contains(HasSubstr("picture-2.png")));
}

TEST_F(LocalServicesTest, TheRatePromptKeepsItsLimitsAcrossRestarts) {
    double today = 100;
    RatePrompt::Config config{
        .minLaunches = 2, .minEvents = 1, .minDays = 3, .version = "1", .storeLink = "https://store.example.org/game"};
    // Each call is one launch after a restart, with a new prompt that knows the earlier launches
    // only from storage. The clock reads today, in days, so the test moves time by changing that
    // variable.
    const auto launchShowsPrompt = [&](bool withEvent = false) {
        restart();
        const auto prompt = make<LocalRatePrompt>([&] { return today; });
        runtime().launch([&] { return prompt; });
        prompt->create(config);
        if (withEvent) prompt->countEvent();
        prompt->onLaunch();
        return viewIsOpen();
    };
    // The prompt of the services has not been given its configuration by create() yet.
    EXPECT_THROW(Services::ratePrompt().onLaunch(), ServiceError);

    // The limits are raised one by one so that each refusal has a single cause. The first launch
    // falls short of two launches, the second of one event, the third of three days.
    config.minDays = config.minEvents = 0;
    EXPECT_FALSE(launchShowsPrompt()) << "too few launches";
    config.minEvents = 1;
    EXPECT_FALSE(launchShowsPrompt()) << "too few events";
    config.minDays = 3;
    EXPECT_FALSE(launchShowsPrompt(true)) << "too few days";
    today += 3;
    ASSERT_TRUE(launchShowsPrompt());
    choose("service_cancel");
    // After "service_cancel" a day has to pass: 0.9 days later is too soon, and the 0.2 added next
    // make 1.1.
    today += 0.9;
    EXPECT_FALSE(launchShowsPrompt()) << "asked too recently";
    today += 0.2;
    ASSERT_TRUE(launchShowsPrompt());
    choose("service_confirm");
    EXPECT_THAT(openedUrls(), ElementsAre(config.storeLink));

    today += 10;
    EXPECT_FALSE(launchShowsPrompt()) << "this version is rated";
    // A rating counts for its version only, so version 2 asks again. The answer "service_never"
    // holds for version 3 as well.
    config.version = "2";
    ASSERT_TRUE(launchShowsPrompt());
    choose("service_never");
    today += 10;
    config.version = "3";
    EXPECT_FALSE(launchShowsPrompt()) << "never";
}

TEST_F(LocalServicesTest, InstalledApplicationsAreTheDesktopEntries) {
    const TemporaryFolder root;
    const ScopedVariable home("XDG_DATA_HOME", root.path() / "home");
    // The list names a folder that does not exist and has an empty entry; neither may keep the
    // last folder from being read.
    const ScopedVariable shared("XDG_DATA_DIRS", "/absent::" + (root.path() / "system").string());
    for (const char* name : {"home/applications/org.example.Mine.desktop", "system/applications/kit/tool.desktop",
                             "system/applications/removed.desktop", "system/applications/notes.txt"})
        writeFile(root.path() / name, "[Desktop Entry]\nHidden=false\n");
    // The home folder comes first, so its hidden entry also removes the system entry of the same
    // name, though that one says Hidden=false. The spaces around the equals sign must not matter.
    writeFile(root.path() / "home/applications/removed.desktop", "[Desktop Entry]\nHidden = true\n");
    // A folder below applications becomes part of the ID, joined by a dash: kit/tool.desktop is
    // "kit-tool". The text file is passed over.
    EXPECT_THAT(Services::installedApps().applicationIDs(), ElementsAre("org.example.Mine", "kit-tool"));

    const SettingsRecord sibling = Settings::records("siblingApps").at(1);
    // The ID is looked up among the sibling applications, and installing means opening the link of
    // that record.
    Services::installedApps().install(sibling.text("applicationID"));
    EXPECT_THAT(openedUrls(), ElementsAre(sibling.text("link")));
}

TEST_F(LocalServicesTest, AnalyticsAreLinesOfJsonAndNoVideoPlaysWithoutArt) {
    Services::analytics().record("UA", {"first", "line\nbreak"});
    Services::analytics().record("UA", {"second", "action", "label", 7});
    std::istringstream log(readFile(dataFolder() / "analytics.jsonl"));
    std::vector<Value> events;
    // One event to a line: the break inside the first action has to be escaped in the file, or
    // getline would cut that event in two and fromJson would fail.
    for (std::string line; std::getline(log, line);) events.push_back(fromJson(line));
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["action"], Value("line\nbreak"));
    EXPECT_EQ(events[1]["value"], Value(7));

    EXPECT_FALSE(Services::rewardedVideo().isAdAvailable());
}

} // namespace
} // namespace platform
