/*
 * Steps a real runtime update by update, feeding it touches, keys and window changes and reading
 * back what it shows, plays and opens. Input that takes time is sent and then followed by one
 * update, before which the signal for bots and checks fires. A start has to come before whatever
 * needs a runtime, and it connects the logs of sounds, links and errors. The map of fingers holds
 * the last point of each one that is down, and a finger's action is refused if it contradicts the
 * map.
 */
#include "drive/Driver.h"

#include "drive/Sight.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Turn.h"
#include "platform/display/Display.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/render/ImageCodec.h"

#include <fmt/format.h>

namespace drive {
namespace {

using namespace platform;

int keyCodeOf(const std::string& name) {
    if (const auto code = KeyCode::fromName(name)) return *code;
    throw Error(fmt::format("there is no key \"{}\"", name));
}

template <class Named>
std::vector<std::string> namesOf(const std::vector<Named>& things) {
    std::vector<std::string> names;
    names.reserve(things.size());
    for (const Named& thing : things) names.push_back(thing.name);
    return names;
}

Point middleOf(std::vector<Sighting> sightings, const char* kind, std::string_view name, int ordinal) {
    std::erase_if(sightings, [name](const Sighting& sighting) { return sighting.name != name; });
    const std::ptrdiff_t count = std::ssize(sightings);
    if (count == 0) throw Error(fmt::format("no {} \"{}\" is visible", kind, name));
    // Counts from 1 at the bottom or from -1 at the top. With three matches, 1 becomes index 0, -1
    // becomes 2 and -3 becomes 0; an ordinal of 0 becomes -1 and 4 becomes 3, and both are
    // refused.
    const std::ptrdiff_t index = ordinal < 0 ? count + ordinal : ordinal - 1;
    if (index < 0 || index >= count)
        throw Error(
            fmt::format("the {} \"{}\" is visible {} times, so there is no number {}", kind, name, count, ordinal));
    return sightings[index].bounds.center();
}

} // namespace

Driver::~Driver() { stop(); }

void Driver::start(Runtime::ApplicationFactory create) {
    // The old runtime has to be gone before the new one is built. The assignment below would
    // otherwise construct the new one first and destroy the old one afterwards.
    stop();
    create_ = std::move(create);
    // These records belong to one run. Uncaught errors are not cleared with them, but stay until
    // takeErrors collects them.
    fingers_.clear();
    sounds_.clear();
    urls_.clear();
    // Fills in a temporary folder if none is set. Later starts find that path in the parameters,
    // which is how a restart meets the same saves.
    runtimeParams.options.dataFolder = dataFolder();
    runtime_ = std::make_unique<Runtime>(runtimeParams);
    if (noNetwork) NetworkInterfaces::setSource([] { return std::vector<NetworkInterface>{}; });
    // The seed and the listeners are in place before the launch, so that they cover the
    // application's very first code.
    Random::seed(seed);
    Turn::onUncaughtError_Sig().add(
        [this](const UncaughtError& error) { errors_.push_back(error.name + ": " + error.message); });
    Mixer::instance().onSoundPlayed_Sig.add([this](const PlayedSound& sound) { sounds_.push_back(sound); });
    runtime_->onUrlOpened_Sig.add([this](const std::string& url) { urls_.push_back(url); });
    if (create_) runtime_->launch(create_);
}

void Driver::stop() { runtime_.reset(); }

// The factory is passed by value, so start works from a copy while it replaces the stored one.
void Driver::restart() { start(create_); }

Runtime& Driver::runtime() const {
    if (!runtime_) throw Error("no application has been started");
    return *runtime_;
}

Stage& Driver::stage() const { return runtime().display().stage(); }

const std::filesystem::path& Driver::dataFolder() {
    std::filesystem::path& folder = runtimeParams.options.dataFolder;
    if (folder.empty()) folder = temporaryFolder_.emplace().path();
    return folder;
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Asked before every update, since the previous one may have ended the application. A
        // count of zero or less does nothing.
        if (!runtime().running()) throw Error("the application has exited");
        onBeforeFrame_Sig.dispatch();
        runtime().step();
    }
}

// Rounds to the nearest whole update, so a duration shorter than half an update runs none.
void Driver::seconds(double duration) { frames(static_cast<int>(std::lround(duration * FramePacer::DEFAULT_RATE))); }

bool Driver::until(const std::function<bool()>& condition, int frameLimit) {
    // The condition is tested before the first update, so one that holds already costs no time.
    // With a limit of 2 it is tested up to three times, around two updates.
    for (int count = 0; !condition(); ++count) {
        if (count >= frameLimit) return false;
        frames();
    }
    return true;
}

void Driver::act(InputEvent event) {
    runtime().send(std::move(event));
    frames();
}

Point& Driver::fingerDown(int finger) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) throw Error(fmt::format("finger {} is not down", finger));
    return found->second;
}

void Driver::press(Point point, int finger) {
    // The emplace leaves an existing entry alone, so a refused press neither moves the finger nor
    // sends anything.
    if (!fingers_.emplace(finger, point).second) throw Error(fmt::format("finger {} is down already", finger));
    act(TouchChange{finger, TouchPhase::BEGAN, point});
}

void Driver::moveTo(Point point, int finger) {
    fingerDown(finger) = point;
    act(TouchChange{finger, TouchPhase::MOVED, point});
}

void Driver::release(int finger) {
    // Copied, because the erase below destroys the entry. The touch ends where the finger was last
    // put.
    const Point point = fingerDown(finger);
    fingers_.erase(finger);
    act(TouchChange{finger, TouchPhase::ENDED, point});
}

void Driver::tap(Point point) {
    // Takes the lowest free number, so a tap works while other fingers are held: with 0 and 2 down
    // it uses 1.
    int finger = 0;
    while (fingers_.contains(finger)) ++finger;
    press(point, finger);
    // The touch itself may have made the application exit, and the update for the release would
    // then throw.
    if (running()) release(finger);
}

void Driver::keyDown(const std::string& name) { runtime().send(KeyChange{keyCodeOf(name), true}); }

void Driver::keyUp(const std::string& name) { runtime().send(KeyChange{keyCodeOf(name), false}); }

void Driver::key(const std::string& name) {
    act(KeyChange{keyCodeOf(name), true});
    if (running()) act(KeyChange{keyCodeOf(name), false});
}

void Driver::type(std::string text) { act(TypedText{std::move(text)}); }

void Driver::minimize() { act(WindowChange::MINIMIZED); }

void Driver::restore() { act(WindowChange::RESTORED); }

std::vector<std::string> Driver::visibleTextures() const { return namesOf(Sight::of(runtime().display()).images); }

std::vector<std::string> Driver::visibleTexts() const { return namesOf(Sight::of(runtime().display()).texts); }

bool Driver::showsTexture(std::string_view texture) const { return std::ranges::count(visibleTextures(), texture) > 0; }

bool Driver::showsText(std::string_view text) const { return std::ranges::count(visibleTexts(), text) > 0; }

Point Driver::locate(std::string_view texture, int ordinal) const {
    return middleOf(Sight::of(runtime().display()).images, "picture", texture, ordinal);
}

Point Driver::locateText(std::string_view text, int ordinal) const {
    return middleOf(Sight::of(runtime().display()).texts, "text", text, ordinal);
}

Bitmap Driver::capture() const { return runtime().display().capture(); }

void Driver::shot(const std::filesystem::path& path) const {
    // A bare file name has no parent folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    savePng(capture(), path);
}

std::vector<std::string> Driver::playedSounds() const { return namesOf(sounds_); }

} // namespace drive
