/*
 * Drives a transition from the display clock: a run waits some frames, then turns elapsed time
 * into a progress of up to 1 for the subclass to draw, and finally leaves the clock and completes.
 */
#include "ruze/screen/transitions/ATimedTransition.h"

#include "platform/core/Time.h"

namespace ruze {
namespace {

constexpr double SHORTEST_RUN_SECONDS = 0.0001;

} // namespace

void ATimedTransition::resetAnimation(const Value&) {
    framesToWait_ = startAfterNFrames;
    currentTime_ = 0;
    showStartState();
}

void ATimedTransition::startAnimation(const Value& params) {
    // Null params keep the last direction. A foreign mode clears it, so a later run without params
    // also completes at once.
    if (!params.isNull()) direction_ = directionOf(params);
    if (!direction_) return complete();
    resetAnimation();
    setAnimationTime(params["duration"].numberOr(defaultSeconds()));
    displayClock().add(this);
    if (framesToWait_ <= 0) beginMotion();
}

// The lower bound keeps advanceTime from dividing by zero when the duration is 0.
void ATimedTransition::setAnimationTime(double seconds) { totalTime_ = std::max(SHORTEST_RUN_SECONDS, seconds); }

void ATimedTransition::advanceTime(double seconds) {
    if (seconds <= 0 || currentTime_ == totalTime_) return;
    // Waiting counts ticks and discards their time. With a delay of 2, the second tick begins the
    // motion and the third is the first to move anything.
    if (framesToWait_ > 0) {
        if (--framesToWait_ == 0) beginMotion();
        return;
    }
    currentTime_ += seconds;
    const bool ended = currentTime_ >= totalTime_ - platform::TIME_TOLERANCE;
    // Overshoot is cut: 0.6 of 0.5 seconds becomes 0.5, so the last progress is exactly 1.
    if (ended) currentTime_ = totalTime_;
    showProgress(currentTime_ / totalTime_);
    if (!ended) return;
    // Leaves the clock before reporting, so a listener that starts a new run does not have it
    // removed again.
    displayClock().remove(this);
    complete();
}

void ATimedTransition::beginMotion() {
    onMotionBegins();
    applyBackgroundColor();
}

} // namespace ruze
