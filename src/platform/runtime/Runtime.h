#pragma once

#include "platform/core/Signal.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/InputEvent.h"
#include "platform/runtime/KeyEvent.h"
#include "platform/runtime/Options.h"
#include "platform/runtime/StageSize.h"

#include <memory>

namespace platform {

class Display;
class SaveFile;
class Window;

/// What an application runs on: the window and its `Display`, the save file, the sound output and the loop.
///
/// One turn of the loop is: posted tasks and timers, input, `onPoll_Sig`, the frame, the saves' commit. An exception
/// that escapes any of these is reported (see `Turn`) and the loop goes on. Destroying the runtime disposes the
/// application and resets all class state, after which another runtime can start in the same process.
class Runtime final : public Object {
public:
    using ApplicationFactory = std::function<Ref<Object>()>;

    enum class Mode {
        WINDOW,
        /// For scripts and tests: unseen and silent, with English as the device's language. It opens no links and draws
        /// only for a capture. Each step is 1/60 s on a clock of its own, however long it really takes.
        VIRTUAL_TIME,
        /// The same, paced by the machine's clock.
        REAL_TIME,
    };

    struct Params {
        std::string title;
        Options options;
        Mode mode = Mode::VIRTUAL_TIME;
        /// In place of what the mode would report.
        std::optional<Device> device;
    };

    /// Throws `Error` when there is no display, or another game is using the data folder.
    explicit Runtime(Params params);
    ~Runtime() override;

    /// Throws `Error` when none is running.
    [[nodiscard]] static Runtime& current();
    [[nodiscard]] static bool exists();

    /// The window was minimised or restored. The two strictly alternate, and an application begins active. While it is
    /// inactive there are no frames, but timers and `onPoll_Sig` go on.
    Signal<> onDeactivate_Sig;
    Signal<> onActivate_Sig;
    /// The last thing an application hears, after a deactivation. What it flushes here is still saved.
    Signal<> onExiting_Sig;
    /// For what lies over the whole application: a key that is prevented here goes no further.
    Signal<KeyEvent&> onKeyCapture_Sig;
    /// Unless a listener prevents it, the back key then ends the application.
    Signal<KeyEvent&> onKeyDown_Sig;
    /// Also sent for every held key when the window loses the keyboard.
    Signal<KeyEvent&> onKeyUp_Sig;
    /// Typed characters, in UTF-8. Listen only while text is wanted: it switches the user's input method on.
    Signal<const std::string&> onTextInput_Sig;
    /// One update of that many seconds. The display clock and the enter-frame events follow it.
    Signal<double> onFrame_Sig;
    /// Every turn, before the frame: the place to poll sockets.
    Signal<> onPoll_Sig;
    Signal<const std::string&> onUrlOpened_Sig;

    /// Builds the application and keeps it. An exception from the factory is the caller's.
    void launch(const ApplicationFactory& create);
    /// Null before the launch.
    [[nodiscard]] Object* application() const { return application_; }
    /// Waits for the next turn and runs it.
    void step();
    /// Queues an event for the next turn, as if the window had reported it.
    void send(InputEvent event);

    /// Ends the application at the end of this turn, as closing the window does.
    void exit();
    /// The same for an application that cannot go on: `problem` goes to stderr, and the exit code says so.
    void fail(const std::string& problem);
    /// While set, `exit()` does nothing, so that random input cannot end a scripted run.
    void setIgnoresExit(bool ignores) { ignoresExit_ = ignores; }
    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }
    [[nodiscard]] bool active() const { return active_; }

    /// Updates a second; 60 at first.
    [[nodiscard]] double frameRate() const { return pacer_.rate(); }
    void setFrameRate(double rate);
    /// Updates since the start.
    [[nodiscard]] std::int64_t frameCount() const { return frameCount_; }
    /// While false, the window keeps its last picture.
    [[nodiscard]] bool rendering() const { return rendering_; }
    void setRendering(bool rendering) { rendering_ = rendering; }

    [[nodiscard]] Display& display() const;
    [[nodiscard]] const Options& options() const { return params_.options; }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return params_.options.dataFolder; }
    [[nodiscard]] const Device& device() const { return device_; }
    /// The one of `scales` that suits the window.
    [[nodiscard]] double assetScale(std::span<const double> scales) const { return stageSize_.assetScale(scales); }

    /// Shows an http or https address in the user's browser. Any other is refused, with a line on stderr.
    bool openUrl(const std::string& url);
    [[nodiscard]] std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    /// Hands a file to the user: it is saved under "exports" in the data folder, beside any earlier one of that name.
    /// Answers where, or none after a failure; either is told on stderr.
    std::optional<std::filesystem::path> saveFile(std::span<const std::uint8_t> bytes, const std::string& defaultName);

private:
    [[nodiscard]] bool offScreen() const { return params_.mode != Mode::WINDOW; }
    void openDisplay();
    void waitForTurn();
    void handleInput();
    void handle(const KeyChange& key);
    void handle(const TypedText& typed);
    void handle(const TouchChange& touch);
    void handle(WindowChange change);
    void releaseKeys();
    void setActive(bool active);
    void update();
    void draw();
    void finish();

    Params params_;
    std::unique_ptr<SaveFile> saves_;
    std::unique_ptr<Window> window_;
    StageSize stageSize_;
    Device device_;
    Ref<Display> display_;
    Ref<Object> application_;
    FramePacer pacer_;
    std::vector<InputEvent> events_;
    std::vector<int> heldKeys_;
    std::int64_t virtualSteps_ = 0;
    std::int64_t frameCount_ = 0;
    bool running_ = true;
    bool exitRequested_ = false;
    bool ignoresExit_ = false;
    bool active_ = true;
    bool rendering_ = true;
    int exitCode_ = 0;
};

} // namespace platform
