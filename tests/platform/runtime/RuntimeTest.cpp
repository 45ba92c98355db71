/*
 * Checks the runtime from its single turn up to a whole process: the order of work in a turn,
 * input, minimizing, errors, restarts and exit, then the helpers for stage size, pacing, locales
 * and settings. The runtime tests drive a started application step by step through the support
 * fixture, and many compare the diary that Diarist fills from the runtime's signals with an exact
 * list, so order and absence count as much as presence. The tests of main instead run
 * runApplication in a child process and judge it by its exit code and error output.
 */
#include "support/RuntimeTest.h"

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/core/Turn.h"
#include "platform/display/Display.h"
#include "platform/runtime/LocaleOrder.h"
#include "platform/runtime/Main.h"
#include "platform/runtime/Package.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/LocalStore.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

/// An application that writes down what it is told.
class Diarist final : public Object {
public:
    explicit Diarist(Texts& diary) : diary_(diary) {
        Runtime& runtime = Runtime::current();
        runtime.onActivate_Sig.add(this, [this] { diary_.emplace_back("activate"); });
        runtime.onDeactivate_Sig.add(this, [this] { diary_.emplace_back("deactivate"); });
        runtime.onExiting_Sig.add(this, [this] { diary_.emplace_back("exiting"); });
        runtime.onKeyDown_Sig.add(this, [this](KeyEvent& key) { note(key.repeat ? "repeat" : "down", key); });
        runtime.onKeyUp_Sig.add(this, [this](KeyEvent& key) { note("up", key); });
        runtime.onTextInput_Sig.add(this, [this](const std::string& text) { diary_.push_back("text " + text); });
        runtime.display().stage().addEventListener(TouchEvent::TOUCH, this, &Diarist::onTouch);
    }

private:
    // Key codes are written in hexadecimal, so the Left key, 37, reads "down 25".
    void note(const char* what, const KeyEvent& key) { diary_.push_back(fmt::format("{} {:x}", what, key.keyCode)); }
    void onTouch(TouchEvent& event) {
        // The names are indexed by the value of TouchPhase, so their order must follow that of the
        // enumeration.
        constexpr std::array PHASES{"hover", "began", "moved", "stationary", "ended"};
        const Touch& touch = event.touches().front();
        diary_.push_back(fmt::format("{} {:.0f},{:.0f}", PHASES.at(static_cast<std::size_t>(touch.phase())),
                                     touch.globalX(), touch.globalY()));
    }

    // The fixture owns the list, so what is written while the application exits can still be read
    // after it is gone.
    Texts& diary_;
};

class RuntimeTest : public support::RuntimeTest {
protected:
    void startDiarist() {
        start([this] { return make<Diarist>(diary_); });
    }
    Texts takeDiary() { return std::exchange(diary_, {}); }

private:
    Texts diary_;
};

// The listeners are added in the reverse of the expected order, so the result cannot come from the
// order in which they were added.
TEST_F(RuntimeTest, ATurnRunsTasksInputPollFrameAndClockInThatOrder) {
    Texts order;
    start();
    displayClock().delayCall([&] { order.emplace_back("clock"); }, 0);
    runtime().onFrame_Sig.addOnce([&](double seconds) { order.push_back(fmt::format("frame {:.4f}", seconds)); });
    runtime().onPoll_Sig.addOnce([&] { order.emplace_back("poll"); });
    runtime().onKeyDown_Sig.addOnce([&] { order.emplace_back("key"); });
    keyDown("A");
    Turn::post([&] { order.emplace_back("task"); });
    // 6000 turns of a sixtieth of a second are exactly 100 seconds. Steps rounded to 16 or 17 ms
    // would end at 96,000 or 102,000 instead, so the time check below also shows that no rounding
    // error piles up.
    frames(6000);
    EXPECT_THAT(order, ElementsAre("task", "key", "poll", "frame 0.0167", "clock"));
    EXPECT_EQ(runtime().frameCount(), 6000);
    EXPECT_EQ(Time::milliseconds(), 100'000);

    runtime().setFrameRate(30);
    // The fixture's frames() counts turns of a sixtieth, not frames of the application: at a rate
    // of 30, 60 turns add only 30 to the count.
    frames(60);
    EXPECT_EQ(runtime().frameCount(), 6030);
}

TEST_F(RuntimeTest, MinimizingReleasesInputAndStopsFramesButNotTimers) {
    startDiarist();
    restore();
    keyDown("Left");
    press({10, 20});
    EXPECT_THAT(takeDiary(), ElementsAre("down 25", "began 10,20"));

    Timer timer(100);
    timer.start();
    const auto framesBefore = runtime().frameCount();
    minimize();
    // Minimizing twice, like restoring twice below, has to be heard once. The A key pressed while
    // minimized leaves no trace in the diary.
    minimize();
    key("A");
    frames(56);
    EXPECT_EQ(runtime().frameCount(), framesBefore);
    // Ten ticks of 100 ms show that at least a second went by for the timer while the frame count
    // stood still.
    EXPECT_EQ(timer.currentCount(), 10);
    restore();
    restore();
    EXPECT_THAT(takeDiary(), ElementsAre("up 25", "ended 10,20", "deactivate", "activate"));
    EXPECT_EQ(runtime().frameCount(), framesBefore + 1) << "missed frames are not made up for";

    // An application that is already inactive is not told so again on its way out, so "deactivate"
    // stands once before "exiting".
    minimize();
    stop();
    EXPECT_THAT(takeDiary(), ElementsAre("deactivate", "exiting"));
}

TEST_F(RuntimeTest, TheBackKeyExitsUnlessPreventedAndDoesNotRepeat) {
    startDiarist();
    // This listener serves the first Escape only. A held Escape that repeated would find it gone
    // and could exit the application, which the running() check below would notice.
    runtime().onKeyDown_Sig.addOnce([](KeyEvent& key) { key.preventDefault(); });
    for (const char* name : {"Escape", "Escape", "Backspace", "Backspace"}) keyDown(name);
    // Losing the focus releases both held keys, so the keyUp that follows finds Backspace already
    // up and adds no second "up 8".
    runtime().send(WindowChange::FOCUS_LOST);
    keyUp("Backspace");
    frames();
    EXPECT_THAT(takeDiary(), ElementsAre("down 1000016", "down 8", "repeat 8", "up 1000016", "up 8"));
    EXPECT_TRUE(running());

    key("Escape");
    EXPECT_FALSE(running());
    EXPECT_THAT(takeDiary(), ElementsAre("down 1000016", "up 1000016", "deactivate", "exiting"));
}

TEST_F(RuntimeTest, ErrorsAreReportedAndTheLoopGoesOn) {
    start();
    bool clockRan = false;
    displayClock().delayCall([&] { clockRan = true; }, 0);
    // This listener stays and throws on the Escape below. The exit is the key's default action,
    // and it does not happen when a listener throws, so the application is still running
    // afterwards.
    runtime().onKeyDown_Sig.add([] { throw ArgumentError("key"); });
    runtime().onFrame_Sig.addOnce([] { throw Error("frame"); });
    key("Escape");
    // The clock comes after the frame in a turn, so its call shows that the error thrown by the
    // frame listener did not cut the turn short.
    EXPECT_TRUE(clockRan);
    EXPECT_TRUE(running());
    EXPECT_THAT(takeErrors(), ElementsAre("ArgumentError: key", "Error: frame"));
}

TEST_F(RuntimeTest, RestartsFreshWithWhatWasFlushedOnTheWayOut) {
    // Counted before the start, because the objects of a running application would hide a leak.
    // After stop() the number has to be back at this value, three restarts later.
    const std::size_t objectsBefore = liveObjectCount();
    start([] {
        // Each exit adds one to the stored count. The store is opened, changed and flushed within
        // the exiting signal, so the number read after the restart shows that this was still in
        // time.
        Runtime::current().onExiting_Sig.add([] {
            const auto store = LocalStore::open("runs");
            store->data().set("count", store->data()["count"].intOr(0) + 1);
            store->flush();
        });
        return make<Object>();
    });
    for (int run = 1; run <= 3; ++run) {
        frames(5);
        restart();
        EXPECT_EQ(Time::seconds(), 0);
        EXPECT_EQ(LocalStore::open("runs")->data()["count"].intOr(0), run);
    }
    stop();
    EXPECT_EQ(liveObjectCount(), objectsBefore);
}

TEST_F(RuntimeTest, TranslatesTheWindowsEventsThroughTheBars) {
    // A stage of 820 x 480 at one pixel to a point, under a bar of 60.
    runtimeParams.options.width = 820;
    runtimeParams.options.height = 600;
    startDiarist();
    frames();
    const auto button = [](Uint32 type, Uint8 which) {
        return SDL_Event{.button = {.type = type, .button = which, .x = 100, .y = 100}};
    };
    // SDL gives finger positions as fractions of the window: 0.5 of 820 is 410, and 0.5 of 600 is
    // 300, less the bar of 60 gives 240. Mouse positions come in pixels.
    const auto finger = [](Uint32 type, float x) {
        return SDL_Event{.tfinger = {.type = type, .touchId = 1, .fingerId = 0, .x = x, .y = 0.5F}};
    };
    const auto window = [](Uint8 change) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}}; };
    // The cases build on one another, so their order matters. The mouse and the finger are
    // separate touches: the finger goes down and up while the left button stays held. Losing the
    // focus then releases the key but not the mouse, whose touch ends only when the window is
    // minimized.
    const std::pair<SDL_Event, Texts> cases[] = {
        {{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 65}}, {"hover 5,5"}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), {}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), {"began 100,40"}},
        {finger(SDL_FINGERDOWN, 0.5F), {"began 410,240"}},
        {{.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 7, .y = 67}}, {"moved 7,7"}},
        {finger(SDL_FINGERUP, 0.25F), {"ended 205,240"}},
        {{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F10}}}, {"down 1000012"}},
        {{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LALT}}}, {}},
        {{.text = {SDL_TEXTINPUT, 0, 0, "ř"}}, {"text ř"}},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), {"up 1000012"}},
        {window(SDL_WINDOWEVENT_MINIMIZED), {"ended 7,7", "deactivate"}},
        {window(SDL_WINDOWEVENT_RESTORED), {"activate"}},
        {{.type = SDL_QUIT}, {"deactivate", "exiting"}},
    };
    // Taken by copy, since SDL_PushEvent wants a pointer to an event that is not const.
    for (auto [event, expected] : cases) {
        SDL_PushEvent(&event);
        frames();
        EXPECT_EQ(takeDiary(), expected);
    }
}

TEST_F(RuntimeTest, OpensOnlyWebLinksAndKeepsExportsInTheirFolder) {
    start();
    // The last two are near misses: a space within the address, and a scheme that merely begins
    // with https.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/a b", "httpsx://example.org"})
        EXPECT_FALSE(runtime().openUrl(url)) << url;
    EXPECT_TRUE(runtime().openUrl("https://example.org/?a=1&b=2"));
    EXPECT_THAT(openedUrls(), ElementsAre("https://example.org/?a=1&b=2"));

    const std::array<std::uint8_t, 2> bytes{'o', 'k'};
    EXPECT_EQ(runtime().saveFile(bytes, "image.jpg"), dataFolder() / "exports/image.jpg");
    // The folder part of the name is dropped, so the file stays in exports. There the name is
    // taken by the first picture, which is kept, and the new one becomes image-2.jpg.
    EXPECT_EQ(runtime().saveFile(bytes, "../image.jpg"), dataFolder() / "exports/image-2.jpg");
    EXPECT_EQ(readFile(dataFolder() / "exports/image-2.jpg"), "ok");

    runtime().setClipboardText("Česky");
    EXPECT_EQ(runtime().clipboardText(), "Česky");
}

TEST(StageSize, FollowsTheWindowsShapeWithinLimits) {
    struct Case {
        int width, height, stageWidth;
        double assetScale;
    };
    // Out of order on purpose of the check: the choice must not rely on sorted scales.
    constexpr std::array SCALES{0.44, 1.5, 0.66, 1.0};
    // The stage is 480 high and as wide as the window's shape asks, from 820 to 1040. 1280 x 720
    // gives 480 * 1280 / 720 = 853, while 800 x 600 would give 640 and is held at 820. The asset
    // scale is the smallest that covers the pixels per point, or the largest there is: 855 x 481
    // needs just over 1 and takes 1.5, and 3440 x 1440 needs 3 and gets 1.5 too.
    for (const Case& window :
         {Case{1280, 720, 853, 1.5}, Case{853, 480, 853, 1}, Case{855, 481, 853, 1.5}, Case{800, 600, 820, 1},
          Case{3440, 1440, 1040, 1.5}, Case{480, 270, 853, 0.66}, Case{320, 900, 820, 0.44}}) {
        const auto size = StageSize::forWindow(window.width, window.height);
        EXPECT_EQ(size.width, window.stageWidth) << window.width;
        EXPECT_EQ(size.assetScale(SCALES), window.assetScale) << window.width;
    }
}

TEST(FramePacer, ASlowMachineSkipsDrawingsBeforeItSlowsTheGame) {
    struct Case {
        double drawingSeconds;
        int updates, drawings;
    };
    // Expected in ten seconds at 60 updates a second. Drawings of 0.05 s fit 200 times, with three
    // updates to each, so the game keeps its speed. Drawings of 0.5 s fit 20 times and would need
    // 30 updates each, but get six, so the game itself slows down.
    for (const Case& machine : {Case{0.002, 600, 600}, Case{0.05, 600, 200}, Case{0.5, 120, 20}}) {
        FramePacer pacer;
        int updates = 0;
        int drawings = 0;
        for (double now = 0; now < 10;) {
            now = std::max(now, pacer.nextUpdateTime());
            // Only drawings move the time on here, so a refused update would leave the loop at the
            // same moment; the assertion ends the test instead.
            ASSERT_TRUE(pacer.takeUpdate(now));
            ++updates;
            if (!pacer.takeDrawing(now)) continue;
            ++drawings;
            now += machine.drawingSeconds;
        }
        EXPECT_NEAR(updates, machine.updates, 6) << machine.drawingSeconds;
        EXPECT_NEAR(drawings, machine.drawings, 1) << machine.drawingSeconds;
    }
}

TEST(LocaleOrder, PutsExactMatchesBeforeTheSameLanguageAndTheFallbackLast) {
    const Texts locales{"cs-CZ", "en-GB", "en-US", "sk-SK"};
    // Underscores and case do not matter, as "sk_sk" shows. The first preference brings its whole
    // language before the second one starts, and the fallback does the same at the end, without
    // repeating what is already listed. "c" must not match "cs-CZ" by its first letter.
    const std::pair<Texts, Texts> cases[] = {
        {{"cs-CZ"}, {"cs-CZ", "en-US", "en-GB"}},
        {{"sk_sk", "cs"}, {"sk-SK", "cs-CZ", "en-US", "en-GB"}},
        {{"en-GB", "cs-CZ"}, {"en-GB", "en-US", "cs-CZ"}},
        {{"de-DE", "c"}, {"en-US", "en-GB"}},
    };
    for (const auto& [preferences, chain] : cases)
        EXPECT_EQ(sortLocalesByPreference(locales, preferences, "en-US"), chain);
    EXPECT_THAT(sortLocalesByPreference(locales, {}), IsEmpty());
}

TEST(Settings, ReadsThePackagesFileAndNamesWhatIsWrong) {
    EXPECT_THAT(Settings::text("links.web"), testing::StartsWith("https://"));
    EXPECT_NE(Settings::records("siblingApps").at(2).text("counterKey"), "");
    EXPECT_THAT([] { return Settings::text("links.absent"); }, ThrowsMessage<Error>(HasSubstr("\"links.absent\"")));
    EXPECT_THAT([] { return Settings::records("siblingApps").at(1).text("absent"); },
                ThrowsMessage<Error>(HasSubstr("siblingApps[1].absent")));

    const TemporaryFolder package;
    setPackageFolder(package.path());
    // Loaded while the new folder is still empty, so the complaint is about the file itself. The
    // cases below then write it.
    EXPECT_THAT(Settings::load, ThrowsMessage<Error>(HasSubstr("settings.json")));
    // In the third case the first record lacks an id that the second has, which is an error in the
    // first: the records of a list are held to the same fields.
    for (const auto& [json, complaint] : {std::pair{R"({"links": {"web": 5}})", "\"links.web\""},
                                          {R"({"apps": [{"id": null}]})", "apps[0].id"},
                                          {R"({"apps": [{}, {"id": "b"}]})", "apps[0].id"},
                                          {R"({"links": )", "line 1"}}) {
        writeFile(package.path() / "settings.json", json);
        EXPECT_THAT(Settings::load, ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

/// Runs a game's whole `main` in a process of its own.
class MainTest : public testing::Test {
protected:
    // In this style GoogleTest starts the test program afresh for the child instead of going on
    // from a bare fork, which matters once other threads may be running.
    MainTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] static void runGame(std::vector<const char*> arguments, const Runtime::ApplicationFactory& create,
                                     bool hasDisplay = true) {
        unsetenv("DISPLAY");
        // With DISPLAY unset the x11 driver has nothing to connect to, which makes the start
        // without a display. The audio driver named below does not exist, so sound cannot be
        // opened either. All this has to be set before SDL starts.
        setenv("SDL_VIDEODRIVER", hasDisplay ? "offscreen" : "x11", 1);
        setenv("SDL_AUDIODRIVER", "absent", 1);
        int exitCode = 0;
        {
            // The inner block removes the folder before std::_Exit, which runs no destructors.
            const TemporaryFolder home;
            setenv("XDG_DATA_HOME", home.path().c_str(), 1);
            arguments.insert(arguments.begin(), "game");
            exitCode =
                runApplication(static_cast<int>(arguments.size()), arguments.data(), {"game", "Game", "1", create});
        }
        std::_Exit(exitCode);
    }
};

TEST_F(MainTest, WhatPreventsTheStartIsOneLineAndAnExitCode) {
    const auto exitsWith = [](int code) { return testing::ExitedWithCode(code); };
    // The patterns span the whole error output, so a second line would fail them. The factory is
    // null because a wrong argument has to stop the start before an application is made.
    EXPECT_EXIT(runGame({"--size", "12x"}, nullptr), exitsWith(2), "^game: --size[^\n]*\n$");
    EXPECT_EXIT(runGame({"--services", "real"}, nullptr), exitsWith(2), "^game: --services[^\n]*\n$");
    EXPECT_EXIT(runGame({"--fly"}, nullptr), exitsWith(2), "^game: [^\n]*--fly[^\n]*\n$");
    EXPECT_EXIT(runGame({}, nullptr, false), exitsWith(1), "^game: There is no display[^\n]*\n$");
    const auto failing = [] {
        // Posted rather than called, so that the failure comes from a turn of the loop, after the
        // application has been made.
        Turn::post([] { Runtime::current().fail("no atlas"); });
        return make<Object>();
    };
    EXPECT_EXIT(runGame({}, failing), exitsWith(1), "no atlas\n$");
}

TEST_F(MainTest, RunsSilentWithoutASoundDeviceUntilSigterm) {
    const auto create = [] {
        Runtime& runtime = Runtime::current();
        const Options& options = runtime.options();
        // The child can hand back only its exit code and its error output, so what is to be
        // checked is reported as a problem. A window of 480 x 240 is twice as wide as high, which
        // makes the stage 2 * 480 = 960 wide.
        reportProblem(fmt::format("{} {} {}", runtime.display().stage().stageWidth(),
                                  options.start == Options::Start::LOBBY, options.dataFolder.filename().string()));
        runtime.onFrame_Sig.add([&runtime] {
            // The signal leads to an ordinary exit: code 0, with "deactivate" and "exiting" heard
            // on the way.
            if (runtime.frameCount() == 3) std::raise(SIGTERM);
        });
        runtime.onDeactivate_Sig.add([] { reportProblem("deactivate"); });
        runtime.onExiting_Sig.add([] { reportProblem("exiting"); });
        return make<Object>();
    };
    EXPECT_EXIT(runGame({"--size", "480x240", "--start", "lobby"}, create), testing::ExitedWithCode(0),
                "runs silent.\n960 true game\ndeactivate\nexiting\n$");
}

} // namespace
} // namespace platform
