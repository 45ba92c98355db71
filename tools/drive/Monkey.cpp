/*
 * Sends random touches, keys, text and window changes, one batch before each update, and ends with
 * everything let go. Each kind of input is rolled separately, so a batch may hold several events
 * or none. The choices come from a single seeded generator, so adding, removing or reordering a
 * draw changes all that follows it. What is held down is remembered between batches, so that a
 * later one can release it.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "platform/display/Display.h"

namespace drive {
namespace {

using namespace platform;

/// Clear of the fingers that a script uses.
constexpr int FIRST_FINGER_ID = 1000;
/// Drawing is slow off screen, but it has faults of its own to find.
constexpr int FRAMES_PER_DRAWING = 120;

// Chances per update, in thousandths.
constexpr std::size_t FINGER_CHANCE = 250;
constexpr std::size_t PLAY_KEY_CHANCE = 100;
constexpr std::size_t NAVIGATION_KEY_CHANCE = 5;
constexpr std::size_t TYPING_CHANCE = 5;
constexpr std::size_t MINIMIZE_CHANCE = 2;
constexpr std::size_t RESTORE_CHANCE = 100;

constexpr std::array PLAY_KEYS{"Left", "Right", "Up", "Down", "Space", "A", "D", "W", "S", "Return", "Backspace"};
constexpr std::array NAVIGATION_KEYS{"Escape", "F10", "Home"};
constexpr std::array TEXTS{"a", "Z", "7", " ", "ř", "{0}"};

} // namespace

void Monkey::play(int frames) {
    Runtime& runtime = driver_.runtime();
    // Without this, an exit chosen by a random touch would make the next update throw.
    runtime.setIgnoresExit(true);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last update is kept for letting go, so the application still handles the releases. A
        // play of one update therefore does nothing else.
        frame < frames ? act() : letGo();
        driver_.frames();
        if (frame % FRAMES_PER_DRAWING == 0) runtime.display().render();
    }
    runtime.setIgnoresExit(false);
}

void Monkey::act() {
    // A chance of 250 holds for the draws 0 to 249, which is one update in four.
    const auto happens = [this](std::size_t chance) { return below(1000) < chance; };
    Runtime& runtime = driver_.runtime();
    // The roll is made only while the application is inactive. At 100 in a thousand, that takes
    // about ten updates on average.
    if (!runtime.active() && happens(RESTORE_CHANCE)) runtime.send(WindowChange::RESTORED);
    if (happens(MINIMIZE_CHANCE)) runtime.send(WindowChange::MINIMIZED);
    if (happens(FINGER_CHANCE)) useFinger();
    if (happens(PLAY_KEY_CHANCE)) useKey();
    if (happens(TYPING_CHANCE)) runtime.send(TypedText{TEXTS[below(TEXTS.size())]});
    if (happens(NAVIGATION_KEY_CHANCE)) {
        const char* key = NAVIGATION_KEYS[below(NAVIGATION_KEYS.size())];
        driver_.keyDown(key);
        driver_.keyUp(key);
    }
}

void Monkey::useFinger() {
    const std::size_t index = below(fingers_.size());
    std::optional<Point>& finger = fingers_[index];
    // A finger that is up always goes down. One that is down moves one time in five and otherwise
    // lifts.
    const TouchPhase phase = !finger ? TouchPhase::BEGAN : below(5) == 0 ? TouchPhase::MOVED : TouchPhase::ENDED;
    if (phase != TouchPhase::ENDED) finger = pickPoint();
    driver_.runtime().send(TouchChange{FIRST_FINGER_ID + static_cast<int>(index), phase, *finger});
    // Cleared only after sending, because the event needs the last point.
    if (phase == TouchPhase::ENDED) finger.reset();
}

void Monkey::useKey() {
    const std::string key = PLAY_KEYS[below(PLAY_KEYS.size())];
    // Each pick flips the key: one that is held is released, and any other is held until it is
    // picked again.
    if (heldKeys_.erase(key) > 0) return driver_.keyUp(key);
    heldKeys_.insert(key);
    driver_.keyDown(key);
}

void Monkey::letGo() {
    Runtime& runtime = driver_.runtime();
    runtime.send(WindowChange::RESTORED);
    // The exchange empties the set, so the next play starts with no key held.
    for (const std::string& key : std::exchange(heldKeys_, {})) driver_.keyUp(key);
    for (int index = 0; index < FINGER_COUNT; ++index)
        if (const auto point = std::exchange(fingers_[index], std::nullopt))
            runtime.send(TouchChange{FIRST_FINGER_ID + index, TouchPhase::ENDED, *point});
}

Point Monkey::pickPoint() {
    // Aiming at pictures and texts finds the small buttons that blind touches would rarely meet.
    const Sight sight = Sight::of(driver_.runtime().display());
    // Of four draws, 0 aims at a text, 1 and 2 at a picture, and 3 anywhere on the stage. If there
    // is no target of the chosen kind, the point is also random.
    const std::size_t aim = below(4);
    const std::vector<Sighting>& targets = aim == 0 ? sight.texts : sight.images;
    if (aim < 3 && !targets.empty()) return targets[below(targets.size())].bounds.center();
    const auto x = static_cast<double>(below(driver_.stage().stageWidth()));
    return {x, static_cast<double>(below(driver_.stage().stageHeight()))};
}

} // namespace drive
