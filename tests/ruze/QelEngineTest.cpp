/*
 * Starts QelEngine with and without assets and checks its locales, saved settings, sound groups,
 * keys, error reports, log panel, loading progress and captures. StartUp runs BareGame, which has
 * no assets and lays the engine's hooks open, while RunningGame plays on the fixture of the full
 * game. A launch constructs the engine and later frames finish its start, so a test can add
 * listeners, set a hook or change the package folder in between. Settings go to the LocalStore
 * named __engine, which outlives a launch and so carries state from one start into the next.
 */
#include "ruze/QelEngine.h"

#include "platform/audio/SoundManager.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Display.h"
#include "platform/display/RenderTexture.h"
#include "platform/runtime/Package.h"
#include "platform/storage/LocalStore.h"
#include "ruze/AUserData.h"
#include "ruze/Game.h"
#include "ruze/LoadDisplay.h"
#include "ruze/assets/AAssets.h"
#include "ruze/assets/ASoundAssets.h"
#include "ruze/mobile/LaunchImage.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/AchievementManager.h"
#include "ruze/utils/Logger.h"
#include "ruze/utils/RenderUtils.h"
#include "ruze/utils/UncaughtExceptionHandler.h"
#include "ruze/utils/locale/LocaleManager.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

/// The engine with no assets, and its hooks laid open.
class BareGame final : public QelEngine {
public:
    using QelEngine::loadDisplay;

    Texts reports;
    // Answer of uncaughtErrorReport: true lets the runtime print the error to stderr, false keeps
    // it from there.
    bool leaveErrorsToRuntime = true;
    int exitCalls = 0;
    std::function<void()> onInitialize;

    bool uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                             const std::string& stackTrace) override {
        reports.push_back(fmt::format("{}|{}|{}|{}", errorID, message, name, stackTrace));
        return leaveErrorsToRuntime;
    }

private:
    void initializeGame() override {
        // The hook comes first, so one that throws leaves the engine's own initialisation undone.
        if (onInitialize) onInitialize();
        QelEngine::initializeGame();
    }
    void onMobileAppExit() override { ++exitCalls; }
};

class StartUp : public support::RuntimeTest {
protected:
    BareGame& game() { return application<BareGame>(); }
    void launch(Texts languages = {"en-US"}) {
        runtimeParams.device = platform::Device{.languages = std::move(languages)};
        start([] { return make<BareGame>(); });
    }
    void finishStartUp() {
        ASSERT_TRUE(until([this] { return game().startedUp(); }, 100));
    }
    void startUp(Texts languages = {"en-US"}) {
        launch(std::move(languages));
        finishStartUp();
    }
};

TEST_F(StartUp, TheFirstStartFollowsTheDeviceAndLaterOnesTheSavedLocale) {
    // The chain takes the first device language that the game has, then en-US as the fallback.
    // Thus de-DE is passed over and cs becomes cs-CZ, sk_SK.UTF-8 is read as sk-SK, and with no
    // match en-US stands alone.
    const struct {
        Texts device;
        Texts chain;
    } cases[] = {
        {{"sk-SK", "cs-CZ"}, {"sk-SK", "en-US"}},
        {{"de-DE", "cs"}, {"cs-CZ", "en-US"}},
        {{"sk_SK.UTF-8"}, {"sk-SK", "en-US"}},
        {{"de-DE"}, {"en-US"}},
        {{}, {"en-US"}},
    };
    for (const auto& [device, chain] : cases) {
        startUp(device);
        EXPECT_EQ(Game::localeManager()->localeChain(), chain);
        EXPECT_EQ(game().getLocale(), chain.front());

        launch({"cs-CZ"});
        // Added before the frames that finish the start, or a locale chosen in them would go
        // unheard.
        game().onLocaleChanged_Sig.add([] { ADD_FAILURE() << "the saved locale was chosen again"; });
        finishStartUp();
        EXPECT_EQ(Game::localeManager()->localeChain(), chain);
        // Without this the saved locale would decide the next case, which is meant to be a first
        // start.
        platform::LocalStore::open("__engine")->clear();
    }
}

TEST_F(StartUp, GoesOnWithWhateverLocalesThereAre) {
    const platform::TemporaryFolder package;
    const auto startFromPackage = [&] {
        launch();
        platform::setPackageFolder(package.path());
        finishStartUp();
    };
    startFromPackage();
    EXPECT_EQ(game().getLocale(), "default");
    EXPECT_FALSE(game().setLocale("en-US"));

    // The empty en-US folder does not count as a locale, so the one with a file is taken although
    // the device asks for en-US.
    std::filesystem::create_directories(package.path() / "locale/en-US");
    platform::writeFile(package.path() / "locale/fr-FR/locale.txt", "YES=Oui");
    startFromPackage();
    EXPECT_EQ(game().getLocale(), "fr-FR");
    EXPECT_EQ(game().localeManager()->getString("locale", "YES"), "Oui");
}

TEST_F(StartUp, SettingsSurviveARestartAndDefaultsAreNeverSaved) {
    startUp();
    Texts heard;
    game().onSoundStateChanged_Sig.add([&](int state) { heard.push_back(std::to_string(state)); });
    game().onLocaleChanged_Sig.add([&](const std::string& locale) { heard.push_back(locale); });
    game().setSoundControlState(QelEngine::SOUND_MUSIC_MUTED);
    EXPECT_TRUE(game().setLocale("cs-CZ"));
    EXPECT_FALSE(game().setLocale("xx-XX"));
    EXPECT_THAT(heard, ElementsAre("1", "cs-CZ"));
    game().utilsData().set("unflushed", 1);
    const auto userData = [] { return make<AUserData>("KRV", "default"); };
    {
        const auto data = userData();
        data->achievementData().set("ROOKIE", true);
        data->flushData();
        // Set after the flush, so it must be missing after the next launch: letting go of the data
        // does not save it.
        data->achievementData().set("ACE", true);
    }

    launch();
    EXPECT_TRUE(game().sound().getGroup("BGM").mute());
    EXPECT_FALSE(game().sound().getGroup("SFX").mute());
    // Comparing the whole map shows that just the two changed settings were stored, with no
    // defaults beside them.
    EXPECT_EQ(platform::LocalStore::open("__engine")->data(), Value::map({{"soundState", 1}, {"locale", "cs-CZ"}}));
    EXPECT_FALSE(game().utilsData().has("unflushed"));
    EXPECT_TRUE(userData()->achievementData().has("ROOKIE"));
    EXPECT_FALSE(userData()->achievementData().has("ACE"));
    EXPECT_EQ(platform::LocalStore::open("KRV.default._grsData")->data(), Value::map());

    game().setGraphicSettings("low");
    restart();
    EXPECT_EQ(game().graphicSettings(), "low");
}

TEST_F(StartUp, EachSoundStateMutesItsGroups) {
    startUp();
    const auto mutedAt = [this](int state) {
        game().setSoundControlState(state);
        Texts muted;
        for (const char* group : {"SFX", "UI", "BGM"})
            if (game().sound().getGroup(group).mute()) muted.emplace_back(group);
        return muted;
    };
    // State 2 comes first, so that state 1 has to give SFX and UI their sound back. State 7 mutes
    // the same group as 1.
    EXPECT_THAT(mutedAt(2), ElementsAre("SFX", "UI", "BGM"));
    EXPECT_THAT(mutedAt(1), ElementsAre("BGM"));
    EXPECT_THAT(mutedAt(7), ElementsAre("BGM"));
    EXPECT_THAT(mutedAt(0), ElementsAre());
}

TEST_F(StartUp, MinimisingStopsTheFramesAndRestoringBringsTheirRateBack) {
    startUp();
    // This is the rate that restoring must bring back. While minimised it is 0.001, one frame in
    // 1000 seconds.
    runtime().setFrameRate(30);
    minimize();
    EXPECT_FALSE(game().mobileActive());
    EXPECT_FALSE(runtime().rendering());
    EXPECT_EQ(runtime().frameRate(), 0.001);
    restore();
    EXPECT_TRUE(game().mobileActive());
    EXPECT_TRUE(runtime().rendering());
    EXPECT_EQ(runtime().frameRate(), 30);
}

TEST_F(StartUp, AKeyThatNoScreenTakesReachesTheExitHook) {
    startUp();
    key("F10");
    EXPECT_EQ(game().exitCalls, 0);
    key("Home");
    EXPECT_EQ(game().exitCalls, 1);
    EXPECT_TRUE(running());
    // The override of onMobileAppExit just counts, so Home left the program running; Escape ends
    // it all the same.
    key("Escape");
    EXPECT_FALSE(running());
}

TEST_F(StartUp, AnErrorInInitializeGameEndsTheProgramAsAFailure) {
    launch();
    game().onInitialize = [] { throw ArgumentError("no id"); };
    ASSERT_TRUE(until([this] { return !running(); }, 100));
    EXPECT_EQ(runtime().exitCode(), 1);
    EXPECT_THAT(takeErrors(), ElementsAre("ArgumentError: no id"));
}

TEST_F(StartUp, UncaughtErrorsAreReportedAndPlayGoesOn) {
    startUp();
    const auto stderrOf = [this](auto thrown) {
        testing::internal::CaptureStderr();
        game().onEarlyEnterFrame_Sig.addOnce([thrown] { throw thrown; });
        frames(2);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_THAT(stderrOf(ArgumentError("bad")), testing::HasSubstr("bad"));
    game().leaveErrorsToRuntime = false;
    EXPECT_EQ(stderrOf(std::string("oops")), "");
    // With no game to report to, the third error is missing from reports but still reaches stderr.
    UncaughtExceptionHandler::init(nullptr);
    EXPECT_THAT(stderrOf(Error("unheard")), testing::HasSubstr("unheard"));

    // A thrown string has neither an error type nor a stack, hence "undefined" and "not
    // available". The runtime still holds three errors, among them the one kept from stderr and
    // the one the game did not hear of.
    EXPECT_THAT(game().reports, ElementsAre("0|bad|ArgumentError|at frame", "0|oops|undefined|not available"));
    EXPECT_EQ(takeErrors().size(), 3);
}

TEST_F(StartUp, TheLogIsOffUntilSwitchedOnAndItsPanelFollowsItsKey) {
    startUp();
    Logger& panel = *game().logger();
    Logger::setUseTrace(false);
    Logger::log("dropped");
    key("`");
    EXPECT_FALSE(panel.visible());

    Logger::setLoggingEnabled(true);
    panel.setEnabled(true);
    Logger::log("sets", 2, true);
    Logger::log("next");
    key("`");
    EXPECT_THAT(Logger::logArray(), ElementsAre("sets,2,true", "next"));
    EXPECT_TRUE(showsText("sets,2,true\nnext"));
    Logger::copy();
    EXPECT_EQ(runtime().clipboardText(), "sets,2,true\nnext");

    tapText("Console");
    EXPECT_FALSE(runtime().display().showStats());
    game().setConsoleEnabled(true);
    tapText("Console");
    EXPECT_TRUE(runtime().display().showStats());

    // The newest Logger becomes the instance, and the former panel leaves the stage.
    const auto second = make<Logger>();
    EXPECT_EQ(Logger::getInstance(), second.get());
    EXPECT_FALSE(panel.parent());
}

TEST(LaunchImages, AreChosenByScreenAndOrientationOnIosAlone) {
    const auto nameFor = [](int width, int height, const char* orientation, const char* maker = "Some iOS") {
        const platform::Device device{
            .fullScreenWidth = width, .fullScreenHeight = height, .manufacturer = maker, .orientation = orientation};
        return LaunchImage::fileName(device).value_or("none");
    };
    // Held upside down, the screen counts as portrait. The 640 by 1136 screen gets its picture
    // even when rotated, and 768 by 900 matches none.
    EXPECT_EQ(nameFor(768, 1024, "upsideDown"), "Default-Portrait.png");
    EXPECT_EQ(nameFor(768, 1024, "rotatedLeft"), "Default-Landscape.png");
    EXPECT_EQ(nameFor(640, 1136, "rotatedLeft"), "Default-568h@2x.png");
    EXPECT_EQ(nameFor(640, 960, "default"), "Default@2x.png");
    EXPECT_EQ(nameFor(768, 900, "default"), "none");
    EXPECT_EQ(nameFor(768, 1024, "default", "Linux"), "none");
}

class RunningGame : public support::GameTest {};

TEST_F(RunningGame, TheLoadingBarRisesThroughItsPhasesAndGoes) {
    launchGame();
    std::vector<double> ratios;
    Texts phases;
    for (frames(); !engine().startedUp() && ratios.size() < 100; frames()) {
        const auto* bar = runtime().display().nativeStage().children().back().as<LoadDisplay>();
        ASSERT_TRUE(bar);
        // The percentage is rounded up, so a ratio of 0.501 shows as 51%.
        EXPECT_TRUE(showsText(fmt::format("{}\n{}%", bar->text, std::ceil(bar->ratio() * 100))));
        // Loading the assets fills the first half of the bar, so their textures are there from 0.5
        // on and not before.
        EXPECT_EQ(AAssets::getTexture("dot_white") != nullptr, bar->ratio() >= 0.5);
        ratios.push_back(bar->ratio());
        if (phases.empty() || phases.back() != bar->text) phases.push_back(bar->text);
    }
    EXPECT_THAT(phases, ElementsAre("Loading game assets", "Loading language files"));
    EXPECT_TRUE(std::ranges::is_sorted(ratios));
    EXPECT_GT(ratios.back(), 0.5);
    EXPECT_LE(ratios.back(), 0.75);
    EXPECT_THAT(visibleTexts(), ElementsAre());
}

TEST_F(RunningGame, AManagerThatExistsBeforeTheAssetsHasItsUnlocksShown) {
    launchGame();
    // Set before the textures are loaded, so the engine has to connect the manager during its
    // start for the unlock to show.
    Game::setAchievementsManager(make<AchievementManager>());
    ASSERT_TRUE(until([] { return engine().startedUp(); }));
    Game::achievementsManager()->onAchievementUnlocked_Sig.dispatch(*make<Achievement>("ACE", "First ace", ""));
    seconds(1);
    EXPECT_TRUE(showsText("First ace"));
}

TEST_F(RunningGame, PanelsKeepTheSetThatTheyWereMadeFrom) {
    const auto before = AAssets::getScale9Image("basic");
    const auto red = RenderUtils::getTexture(10, 10, 0xFF0000);
    EXPECT_EQ(AAssets::createScale9Image(nullptr, "basic", Rect{1, 1, 1, 1})->textures().get(),
              before->textures().get());
    EXPECT_FALSE(AAssets::createScale9Image(red, "", Rect{1, 1, 1, 1})->textures());
    // Puts red under "basic" in place of the old set; the image made earlier keeps the textures it
    // was given.
    AAssets::createScale9Image(red, "basic", Rect{1, 1, 1, 1});
    EXPECT_EQ(AAssets::getScale9Textures("basic")->texture().get(), red.get());
    EXPECT_EQ(before->textures()->texture()->name(), "dot_white");

    // Unlike a second Logger, a second AAssets does not take over: it has no sound assets, and
    // getInstance still answers the engine's.
    const auto second = make<AAssets>(make<ASoundAssets>());
    EXPECT_FALSE(second->soundAssets());
    EXPECT_EQ(AAssets::getInstance(), engine().assets());
}

TEST_F(RunningGame, CapturesShowTheStageWithOrWithoutItsColour) {
    stage().setColor(0x0000FF);
    const auto shapes = make<Sprite>();
    shapes->addChild(make<Image>(RenderUtils::getTexture(80, 30, 0xFF0000)));
    shapes->addChild(make<Image>(RenderUtils::getCircleTexture(10)))->setY(100);
    EXPECT_EQ(show(shapes).bounds(), (Rect{0, 0, 80, 120}));

    // The window has 1.5 pixels to a point.
    const platform::Bitmap picture = RenderUtils::takeScreenShot();
    // 720 pixels are 480 points. Pixel (110, 40) is about point (73, 27), inside the 80 by 30
    // image, and (15, 165) is (10, 110), the circle's centre. Pixel (1, 151) lies in the corner of
    // the circle's square, transparent because this capture leaves out the stage colour.
    EXPECT_EQ(picture.height(), 720);
    EXPECT_EQ(picture.pixel(110, 40), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(15, 165), 0xFF008000);
    EXPECT_EQ(picture.pixel(1, 151) >> 24, 0);
    platform::Bitmap corner(200, 200);
    EXPECT_EQ(RenderUtils::takeScreenShot(corner, 1, false).pixel(199, 199), 0xFF0000FF);

    // Half the stage each way, so the shapes are drawn at half size: the image's 80 points become
    // 40, which are 60 pixels in the capture. Its edge thus falls between 55 and 65.
    const auto thumbnail = make<platform::RenderTexture>(stage().stageWidth() / 2.0, 240);
    RenderUtils::renderToTexture(*thumbnail, *shapes);
    // Disposed of before the texture is shown, which proves that the texture holds its own pixels.
    shapes->dispose();
    show(make<Image>(thumbnail));
    EXPECT_EQ(capture().pixel(55, 20), 0xFFFF0000);
    EXPECT_EQ(capture().pixel(65, 20), 0xFF0000FF);

    RenderUtils::saveBitmapAsJPG(picture);
    // A JPEG file begins with the bytes FF D8.
    EXPECT_TRUE(platform::readFile(dataFolder() / "exports/image.jpg").starts_with("\xFF\xD8"));
}

class CheckedAssets final : public AAssets {
public:
    using AAssets::assetManager;

private:
    void enqueueExternalAssets(double) override {
        // An empty list must not hold up the loading. In the next call "Nothing" does not answer
        // and is left out of the queue, so it does not turn up among the failures.
        safeEnqueueExternalAssets("sound/", {}, ".mp3");
        safeEnqueueExternalAssets("sound/", {"Nothing", "Music"}, ".mp3");
    }
};

TEST_F(StartUp, LoadingWaitsForTheAddressChecksAndSkipsWhatDoesNotAnswer) {
    start();
    const auto assets = make<CheckedAssets>();
    int completions = 0;
    // Two calls of init must complete once between them; only a ratio of 1 adds to the count.
    for (int call = 0; call < 2; ++call) assets->init(1, false, [&](double ratio) { completions += ratio == 1; });
    EXPECT_FALSE(assets->initialized());
    frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(AAssets::getSound("Music"));
    EXPECT_THAT(assets->assetManager().failures(), ElementsAre());
}

} // namespace
} // namespace ruze
