#pragma once

#include "platform/core/Tween.h"

#include <vector>

namespace platform {

/// Advances tweens, delayed calls and other animatables in the order they were added. What is added during an advance
/// waits for the next one. The clock keeps an `Animation` alive while it runs; any other animatable (a clip, an
/// emitter) it only watches.
class Clock {
public:
    /// Room for the animations that a busy screen runs at once, so that play does not grow the list.
    static constexpr std::size_t INITIAL_CAPACITY = 128;

    Clock() { entries_.reserve(INITIAL_CAPACITY); }

    /// Adding twice keeps one.
    void add(IAnimatable* animatable);
    /// Removing what is absent, or null, is harmless.
    void remove(const IAnimatable* animatable);
    [[nodiscard]] bool contains(const IAnimatable* animatable) const;

    /// Starts a tween; the result is there to be filled in, or kept in a `Weak<Tween>`.
    Tween& tween(Object* target, double seconds, Easing easing = {});
    /// The result can be kept in a `Weak<DelayedCall>` and given to `remove`.
    DelayedCall* delayCall(Callback<> callback, double seconds);
    void removeTweens(const Object* target);
    [[nodiscard]] bool containsTweens(const Object* target) const;
    /// Removes everything.
    void purge();

    /// Does nothing while paused.
    void advanceTime(double seconds);
    [[nodiscard]] double elapsedTime() const { return elapsedTime_; }
    [[nodiscard]] bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

private:
    struct Entry {
        Weak<IAnimatable> animatable;
        Ref<Animation> owned;
    };
    void advanceEntry(std::size_t index, double seconds);

    std::vector<Entry> entries_;
    double elapsedTime_ = 0;
    bool paused_ = false;
};

/// Runs with every update, whatever the game does.
[[nodiscard]] Clock& displayClock();
/// Advanced by the engine after the level's objects, and paused while it is not playing.
[[nodiscard]] Clock& engineClock();

} // namespace platform
