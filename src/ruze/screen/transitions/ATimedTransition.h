#pragma once

#include "platform/core/Animation.h"
#include "ruze/screen/transitions/ATransition.h"

namespace ruze {

/// A transition that runs on the display clock by itself and works out each frame from its progress.
class ATimedTransition : public ATransition, public platform::IAnimatable {
public:
    int startAfterNFrames = START_DELAY_FRAMES;

    void resetAnimation(const Value& params = {}) override;
    /// Without params it repeats the mode of the last run. A "duration" among them replaces the default.
    void startAnimation(const Value& params = {}) override;
    void advanceTime(double seconds) override;
    /// The duration of the present run.
    void setAnimationTime(double seconds);

protected:
    using ATransition::ATransition;

    /// The way that the pictures travel; zero before the first run.
    [[nodiscard]] Point direction() const { return direction_.value_or(Point{}); }

    virtual void showStartState() = 0;
    /// The start delay is over.
    virtual void onMotionBegins() {}
    virtual void showProgress(double progress) = 0;

private:
    void beginMotion();

    std::optional<Point> direction_;
    int framesToWait_ = 0;
    double currentTime_ = 0;
    double totalTime_ = 1;
};

} // namespace ruze
