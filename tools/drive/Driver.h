#pragma once

#include "platform/audio/Mixer.h"
#include "platform/render/Bitmap.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <map>

namespace platform {
class Stage;
}

namespace drive {

/// Runs a real application off screen and plays it as a person would: by touches and keys, and by what is on the
/// screen. `drive` and the tests share it. What cannot be done throws `platform::Error`.
class Driver {
public:
    using Point = platform::Point;

    /// Read at every start. Without a data folder the saves go to a temporary one, which lasts as long as the driver.
    platform::Runtime::Params runtimeParams;
    std::uint64_t seed = 1;
    /// The game finds no network interface, so that nothing it does can reach the machine's network.
    bool noNetwork = false;
    /// Before every update; a bot's place to act.
    platform::Signal<> onBeforeFrame_Sig;

    Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    /// Starts a runtime and in it the application, if there is one. No frame has run yet.
    void start(platform::Runtime::ApplicationFactory create = nullptr);
    /// Closes the application as the player would, and resets all class state. Drop handles to its objects first.
    void stop();
    /// Stops, and starts again on the same saves.
    void restart();
    /// False once the application has exited.
    [[nodiscard]] bool running() const { return runtime_ && runtime_->running(); }

    [[nodiscard]] platform::Runtime& runtime() const;
    [[nodiscard]] platform::Stage& stage() const;
    [[nodiscard]] const std::filesystem::path& dataFolder();

    void frames(int count = 1);
    void seconds(double duration);
    /// Advances until the condition holds; false when it still does not after `frameLimit` updates.
    [[nodiscard]] bool until(const std::function<bool()>& condition, int frameLimit = 3600);

    /// A finger's action takes one update, so a tap takes two.
    void press(Point point, int finger = 0);
    void moveTo(Point point, int finger = 0);
    void release(int finger = 0);
    void tap(Point point);
    /// On the middle of a picture; see `locate`.
    void press(std::string_view texture, int finger = 0) { press(locate(texture), finger); }
    void tap(std::string_view texture, int ordinal = 1) { tap(locate(texture, ordinal)); }
    void tapText(std::string_view text, int ordinal = 1) { tap(locateText(text, ordinal)); }

    /// Keys go by their SDL names, such as "Escape" or "Left". These two take no time: the next update sees the change.
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    /// Down for one update, then up for one.
    void key(const std::string& name);
    void type(std::string text);
    void minimize();
    void restore();

    /// The names of the pictures on the screen, bottom to top, and the texts. See `Sight`.
    [[nodiscard]] std::vector<std::string> visibleTextures() const;
    [[nodiscard]] std::vector<std::string> visibleTexts() const;
    [[nodiscard]] bool showsTexture(std::string_view texture) const;
    [[nodiscard]] bool showsText(std::string_view text) const;
    /// The middle of a picture of that texture: the bottom one is 1, the next 2, and the top one also -1.
    [[nodiscard]] Point locate(std::string_view texture, int ordinal = 1) const;
    [[nodiscard]] Point locateText(std::string_view text, int ordinal = 1) const;
    [[nodiscard]] platform::Bitmap capture() const;
    /// Saves the screen as a PNG.
    void shot(const std::filesystem::path& path) const;

    /// What was started since the start or `forgetSounds()`, in order, muted or not.
    [[nodiscard]] const std::vector<platform::PlayedSound>& soundLog() const { return sounds_; }
    [[nodiscard]] std::vector<std::string> playedSounds() const;
    void forgetSounds() { sounds_.clear(); }
    /// The links that would have been opened.
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return urls_; }
    /// The uncaught errors since the last call, each as "name: message".
    [[nodiscard]] std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    /// Sends the event and runs the update that handles it.
    void act(platform::InputEvent event);
    [[nodiscard]] Point& fingerDown(int finger);

    std::optional<platform::TemporaryFolder> temporaryFolder_;
    platform::Runtime::ApplicationFactory create_;
    std::map<int, Point> fingers_;
    std::vector<platform::PlayedSound> sounds_;
    std::vector<std::string> urls_;
    std::vector<std::string> errors_;
    std::unique_ptr<platform::Runtime> runtime_;
};

} // namespace drive
