/*
 * Drives an application in turns on a window, or off screen for scripts. The constructor builds
 * save file, window and display, launch() adds the application, and step() then does the work of
 * one turn. Window events and those from send() meet in one queue, which handleInput() empties
 * into signals and the display. A request to exit is only a flag during the turn; step() acts on
 * it through finish().
 */
#include "platform/runtime/Runtime.h"

#include "platform/audio/Mixer.h"
#include "platform/core/ClassState.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/core/Turn.h"
#include "platform/display/Display.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"
#include "platform/storage/SaveFile.h"

#include <fmt/format.h>
#include <malloc.h>

#include <thread>

namespace platform {
namespace {

/// A loop with no frame to run still wakes this often, for its sockets.
constexpr double LONGEST_SLEEP_SECONDS = 0.1;

struct CurrentRuntime {
    Weak<Runtime> runtime;
};

/// Pictures and their pixels come and go in large blocks. Left to itself, the allocator raises the size from which a
/// block has pages of its own each time such a block is freed, so that later ones fill the heap, which never shrinks
/// again.
constexpr int LARGEST_HEAP_BLOCK = 1024 * 1024;

bool isWebAddress(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

} // namespace

Runtime::Runtime(Params params) : params_(std::move(params)) {
    if (exists()) throw Error("Only one runtime can run at a time");
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
    saves_ = std::make_unique<SaveFile>(dataFolder());
    openDisplay();
    if (params_.mode == Mode::WINDOW) Mixer::instance().openDevice();
    if (params_.mode == Mode::VIRTUAL_TIME) {
        // Must be in place before the pacer restarts below, so that both count from step 0. After
        // 90 steps this clock reads 1.5 s.
        Time::setSource([this] { return static_cast<double>(virtualSteps_) / FramePacer::DEFAULT_RATE; });
        assumeNetworkConnection(true);
    }
    pacer_.restart(Time::seconds());
    classState<CurrentRuntime>().runtime = this;
    if (!params_.options.interfaceName.empty()) NetworkInterfaces::prefer(params_.options.interfaceName);
}

// The exit is heard first, then the application goes before the display. The turn ends while the
// save file is still open. The window is a member and so outlives this body.
Runtime::~Runtime() {
    if (running_) finish();
    Turn::guarded("shutdown", [this] { disposeAndReset(application_); });
    Turn::guarded("shutdown", [this] { disposeAndReset(display_); });
    Turn::end();
    saves_.reset();
    // Class state holds textures, which must go before the window's context does.
    resetClassState();
}

void Runtime::openDisplay() {
    const Options& options = params_.options;
    window_ = std::make_unique<Window>(Window::Params{.title = params_.title,
                                                      .width = options.width,
                                                      .height = options.height,
                                                      .fullscreen = options.fullscreen,
                                                      .offScreen = offScreen()});
    const auto [width, height] = window_->pixelSize();
    const Device scripted{
        .languages = {"en-US"}, .fullScreenWidth = width, .fullScreenHeight = height, .hasTouchScreen = true};
    device_ = params_.device.value_or(offScreen() ? scripted : window_->describeDevice());

    stageSize_ = StageSize::forWindow(width, height);
    // Rounds up to whole pixels. A 1000x720 window gets 820 points at 1000/820 pixels each: the
    // height of 585.4 becomes 586, while the small deduction keeps a width a hair above 1000 from
    // becoming 1001.
    const auto pixels = [this](int points) {
        return static_cast<int>(std::ceil(points * stageSize_.pixelsPerPoint - 1e-6));
    };
    display_ = make<Display>(Display::Params{.stageWidth = stageSize_.width,
                                             .stageHeight = StageSize::HEIGHT,
                                             .nativeWidth = pixels(stageSize_.width),
                                             .nativeHeight = pixels(StageSize::HEIGHT)});
    display_->setWindowSize(width, height);
}

Runtime& Runtime::current() {
    if (!exists()) throw Error("No runtime is running");
    return *classState<CurrentRuntime>().runtime;
}

bool Runtime::exists() { return classState<CurrentRuntime>().runtime; }

Display& Runtime::display() const { return *display_; }

void Runtime::launch(const ApplicationFactory& create) {
    application_ = create();
    Turn::end();
}

// An event sent by a listener during input waits for the following turn, since handleInput() has
// already taken the queue.
void Runtime::send(InputEvent event) { events_.push_back(std::move(event)); }

void Runtime::exit() {
    if (!ignoresExit_) exitRequested_ = true;
}

// Sets the flag itself instead of calling exit(), so it works even while exits are ignored.
void Runtime::fail(const std::string& problem) {
    reportProblem(problem);
    exitCode_ = EXIT_FAILURE;
    exitRequested_ = true;
}

void Runtime::setFrameRate(double rate) { pacer_.setRate(rate, Time::seconds()); }

void Runtime::step() {
    if (!running_) return;
    waitForTurn();
    Turn::begin();
    handleInput();
    Turn::guarded("poll", [this] { onPoll_Sig.dispatch(); });
    // The pacer is not asked while inactive, or once a timer, input or polling has requested the
    // exit.
    const bool updates = active_ && !exitRequested_ && pacer_.takeUpdate(Time::seconds());
    if (updates) update();
    // Comes before the end of the turn, so that what listeners save on exiting is part of this
    // turn's commit.
    if (exitRequested_) finish();
    Turn::end();
    if (updates && running_ && pacer_.takeDrawing(Time::seconds())) draw();
}

void Runtime::waitForTurn() {
    if (params_.mode == Mode::VIRTUAL_TIME) {
        ++virtualSteps_;
        return;
    }
    // Work that was handed on to the next turn, such as loading the next few files, does not wait for an update.
    if (Turn::hasPostedTasks()) return;
    const double now = Time::seconds();
    const double untilUpdate = active_ ? pacer_.nextUpdateTime() - now : HUGE_VAL;
    // The usual branch at 60 updates a second; input arriving meanwhile waits until the sleep is
    // over. At 5 a second, 0.2 s apart, the loop first waits on the window for up to 0.1 s, and a
    // later turn sleeps the rest.
    if (untilUpdate <= LONGEST_SLEEP_SECONDS) {
        std::this_thread::sleep_for(std::chrono::duration<double>(untilUpdate));
    } else if (events_.empty()) {
        // Without a timer the difference stays infinite and is cut to 0.1 s; an overdue timer
        // gives 0.
        const double untilTimer = Timer::nextDueTime().value_or(HUGE_VAL) - now;
        window_->waitForEvent(std::clamp(untilTimer, 0.0, LONGEST_SLEEP_SECONDS));
    }
}

void Runtime::handleInput() {
    window_->setTextInput(onTextInput_Sig.numListeners() > 0);
    window_->pollEvents(*display_, events_);
    // The queue is taken whole, so listeners may call send() without disturbing the loop. Once an
    // exit is requested, the events left over are dropped.
    for (const InputEvent& event : std::exchange(events_, {})) {
        if (exitRequested_) return;
        Turn::guarded("input", [&] { std::visit([this](const auto& change) { handle(change); }, event); });
    }
}

// A key counts as repeating when it goes down while already in heldKeys_. A release is passed on
// only for a key recorded there, so one pressed while the window was minimised stays silent on its
// way up too.
void Runtime::handle(const KeyChange& key) {
    const bool held = std::ranges::count(heldKeys_, key.keyCode) > 0;
    KeyEvent event{.keyCode = key.keyCode, .repeat = key.down && held};
    if (!key.down) {
        // Erased before the listeners run: releaseKeys() loops until the list is empty and would
        // not end if a throwing listener left the key in it.
        std::erase(heldKeys_, key.keyCode);
        if (held) onKeyUp_Sig.dispatch(event);
        return;
    }
    // Repeating, these would open and close one window after another.
    const bool navigates = key.keyCode == KeyCode::BACK || key.keyCode == KeyCode::MENU || key.keyCode == KeyCode::HOME;
    if (!active_ || (held && navigates)) return;
    if (!held) heldKeys_.push_back(key.keyCode);
    onKeyCapture_Sig.dispatchUntil(event.defaultPrevented, event);
    if (event.isDefaultPrevented()) return;
    onKeyDown_Sig.dispatch(event);
    if (key.keyCode == KeyCode::BACK && !event.isDefaultPrevented()) exit();
}

void Runtime::handle(const TypedText& typed) {
    if (active_) onTextInput_Sig.dispatch(typed.text);
}

void Runtime::handle(const TouchChange& touch) {
    if (active_) display_->touch(touch.id, touch.phase, touch.position, touch.isMouse);
}

void Runtime::handle(WindowChange change) {
    switch (change) {
    case WindowChange::MINIMIZED: return setActive(false);
    case WindowChange::RESTORED: return setActive(true);
    case WindowChange::FOCUS_LOST: return releaseKeys();
    case WindowChange::MOUSE_LEFT: return display_->endHover();
    case WindowChange::CLOSED: return exit();
    }
}

void Runtime::releaseKeys() {
    while (!heldKeys_.empty()) Turn::guarded("input", [this] { handle(KeyChange{heldKeys_.front(), false}); });
}

// The flag changes before the signals go out, and a repeated state is ignored. That matters
// because several window events are translated to RESTORED, gaining the focus among them.
void Runtime::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    if (active) {
        pacer_.restart(Time::seconds());
        onActivate_Sig.dispatch();
        return;
    }
    // Keys and touches are let go before listeners hear of the deactivation. The releases get
    // through although active_ is already false, as only presses are checked against it.
    releaseKeys();
    // A finger that is down when the game ends must not click the button under it.
    if (running_) Turn::guarded("input", [this] { display_->endTouches(); });
    onDeactivate_Sig.dispatch();
}

void Runtime::update() {
    // The step is the pacer's fixed period, 1/60 s at 60 updates a second, not the time that
    // really passed.
    const double seconds = pacer_.period();
    ++frameCount_;
    // Guarded one by one, so that a level which keeps failing does not freeze the windows over it.
    Turn::guarded("frame", [&] { onFrame_Sig.dispatch(seconds); });
    Turn::guarded("frame", [&] { displayClock().advanceTime(seconds); });
    Turn::guarded("frame", [&] { display_->advanceTime(seconds); });
}

void Runtime::draw() {
    if (offScreen() || !rendering_) return;
    Turn::guarded("drawing", [this] { display_->render(); });
    window_->showHandCursor(display_->cursor() == Cursor::HAND);
    window_->present();
}

void Runtime::finish() {
    // Cleared first, so that step() does nothing more, the destructor does not finish again and
    // setActive() leaves the touches alone. If the window is already minimised, no second
    // deactivation is sent.
    running_ = false;
    Turn::guarded("exit", [this] { setActive(false); });
    Turn::guarded("exit", [this] { onExiting_Sig.dispatch(); });
}

bool Runtime::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        // The debug format quotes the address and escapes control characters, which may be the
        // very reason for the refusal.
        reportProblem(fmt::format("Not opening {:?}: only http and https links are opened.", url));
        return false;
    }
    // Off screen no browser is started, yet the signal is sent and the answer is true, so a script
    // can follow the link.
    if (!offScreen() && !window_->openInBrowser(url)) {
        reportProblem(fmt::format("Cannot open {} in a browser.", url));
        return false;
    }
    onUrlOpened_Sig.dispatch(url);
    return true;
}

std::string Runtime::clipboardText() const { return window_->clipboardText(); }

void Runtime::setClipboardText(const std::string& text) { window_->setClipboardText(text); }

std::optional<std::filesystem::path> Runtime::saveFile(std::span<const std::uint8_t> bytes,
                                                       const std::string& defaultName) {
    // Only the last part of the name is used: "../a.png" is saved as "a.png" under "exports".
    const auto path = unusedPath(dataFolder() / "exports" / std::filesystem::path(defaultName).filename());
    try {
        writeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } catch (const Error& error) {
        reportProblem(error.what());
        return std::nullopt;
    }
    reportProblem("Saved " + path.string());
    return path;
}

} // namespace platform
