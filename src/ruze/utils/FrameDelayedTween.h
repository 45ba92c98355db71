#pragma once

#include "platform/core/Tween.h"

namespace ruze {

/// A tween that lets a number of frames pass before it starts, and drops their time. The frame in which a scene is
/// built tends to be a long one, and would otherwise swallow the beginning of the motion.
class FrameDelayedTween : public platform::Tween {
public:
    FrameDelayedTween(Object* target, double seconds, int frameDelay, platform::Easing easing = {});

    [[nodiscard]] int frameDelay() const { return frameDelay_; }
    /// Begins the wait anew.
    void setFrameDelay(int frames) { frameDelay_ = currentFrameDelay_ = frames; }

    void reset(Object* target, double seconds, platform::Easing easing = {}) override;
    void advanceTime(double seconds) override;

private:
    int frameDelay_;
    int currentFrameDelay_;
};

} // namespace ruze
