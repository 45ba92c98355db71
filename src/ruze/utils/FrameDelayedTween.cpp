/*
 * Each advanceTime() call uses up one waiting frame before any time reaches the base tween: with a
 * delay of 2, the third call is the first to move it.
 */
#include "ruze/utils/FrameDelayedTween.h"

namespace ruze {

FrameDelayedTween::FrameDelayedTween(Object* target, double seconds, int frameDelay, platform::Easing easing)
    : Tween(target, seconds, std::move(easing)), frameDelay_(frameDelay), currentFrameDelay_(frameDelay) {}

void FrameDelayedTween::reset(Object* target, double seconds, platform::Easing easing) {
    Tween::reset(target, seconds, std::move(easing));
    // Rearms the wait, so a reused tween is held back again.
    currentFrameDelay_ = frameDelay_;
}

void FrameDelayedTween::advanceTime(double seconds) {
    if (currentFrameDelay_ > 0)
        --currentFrameDelay_;
    else
        Tween::advanceTime(seconds);
}

} // namespace ruze
