/*
 * Moves numbers from a start value to an end value as advanceTime is called. The set-up calls fill
 * run_, which reset replaces as a whole. The first advance past the delay reads the start values
 * in begin, and applyProgress then writes the tracks for the time reached.
 */
#include "platform/core/Tween.h"

#include "platform/core/Error.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {
namespace {

/// A tween of no duration still takes one advance.
constexpr double SHORTEST_TIME = 0.0001;

} // namespace

Tween::Tween(Object* target, double seconds, Easing easing)
    : target_(target), totalTime_(std::max(seconds, SHORTEST_TIME)), easing_(std::move(easing)) {}

void Tween::reset(Object* target, double seconds, Easing easing) {
    target_ = target;
    totalTime_ = std::max(seconds, SHORTEST_TIME);
    easing_ = std::move(easing);
    run_ = {};
}

// Chained calls pass quietly once the target has ended; a live target of the wrong type is an
// error.
Tween& Tween::rejectTarget() {
    if (target_.expired()) return *this;
    throw ArgumentError("[Tween] the target has no such property");
}

Tween& Tween::animate(double& field, double endValue) {
    return animate([&field] { return field; }, [&field](double value) { field = value; }, endValue);
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double endValue) {
    // A track added in mid-run reads its start now, because begin has already passed. Otherwise 0
    // stands in until begin reads it.
    const double startValue = run_.started && !isComplete() ? get() : 0;
    run_.tracks.push_back({std::move(get), std::move(set), endValue, startValue});
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    // Waiting is negative time: a delay of 1 puts the time at -1, and changing it to 3 gives -1 +
    // 1 - 3 = -3.
    run_.currentTime += run_.delay - seconds;
    run_.delay = seconds;
    return *this;
}

Tween& Tween::setRepeatCount(int count, bool reverse) {
    run_.repeatCount = count;
    run_.reverse = reverse;
    return *this;
}

Tween& Tween::setNextTween(Ref<Tween> next) {
    run_.watchedNext = next;
    run_.next = std::move(next);
    return *this;
}

Tween& Tween::onStart(Callback<> callback) {
    run_.onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
    run_.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    run_.onComplete = std::move(callback);
    return *this;
}

// Tests the flag and not isComplete, so a tween cut short by the end of its target hands over no
// follower.
Ref<Animation> Tween::takeFollower() { return run_.complete ? std::exchange(run_.next, nullptr) : nullptr; }

void Tween::advanceTime(double seconds) {
    if (seconds <= 0 || isComplete()) return;
    run_.currentTime += seconds;
    if (run_.currentTime <= TIME_TOLERANCE) return;
    if (!run_.started) begin();
    // Any callback may end the target or the tween.
    while (!isComplete() && !isDisposed()) {
        const bool cycleEnded = run_.currentTime >= totalTime_ - TIME_TOLERANCE;
        // With a total of 2, a time of 2.5 is held at 2 for this run and 0.5 goes into the next.
        const double overshoot = std::max(run_.currentTime - totalTime_, 0.0);
        if (cycleEnded) run_.currentTime = totalTime_;
        applyProgress();
        run_.onUpdate();
        if (!cycleEnded || isComplete()) return;
        if (++run_.cycle == run_.repeatCount) {
            run_.complete = true;
            return run_.onComplete();
        }
        run_.currentTime = overshoot;
        // Going on with no time left would write the start of the next run over the end just
        // shown.
        if (overshoot == 0) return;
    }
}

void Tween::begin() {
    run_.onStart();
    run_.started = true;
    if (isComplete()) return;
    for (Track& track : run_.tracks) track.startValue = track.get();
}

void Tween::applyProgress() {
    const double ratio = run_.currentTime / totalTime_;
    const double along = run_.reverse && run_.cycle % 2 == 1 ? 1 - ratio : ratio;
    // The end bypasses the easing, so that the tracks land exactly on their end values.
    run_.progress = along >= 1 ? 1 : easing_(along);
    for (const Track& track : run_.tracks)
        track.set(along >= 1 ? track.endValue : track.startValue + run_.progress * (track.endValue - track.startValue));
}

} // namespace platform
