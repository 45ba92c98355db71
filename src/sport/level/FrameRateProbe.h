#pragma once

#include "sport/Prelude.h"

#include <optional>

namespace ruze {
class ALevel;
}

namespace sport {

/// Counts a level's frames for five seconds. On a slow machine it halves the frame rate and speeds the level up.
class FrameRateProbe final : public Object {
public:
    /// An average that asks for a measurement.
    static constexpr double MEASURE = -1;

    /// Starts at once if the average so far is `MEASURE` or above 25; without one the probe never runs.
    explicit FrameRateProbe(ruze::ALevel& level, std::optional<double> averageFps = {});

    [[nodiscard]] std::optional<double> averageFps() const { return averageFps_; }
    /// True until a measurement that was started is complete, also while it is stopped.
    [[nodiscard]] bool measuring() const { return measuring_; }

    /// The two do nothing unless the probe is measuring.
    void stop();
    void restart();

protected:
    void onDispose() override;

private:
    void countFrame() { ++fps_; }
    void onFPSTimerComplete();

    Weak<ruze::ALevel> level_;
    Timer fpsTimer_;
    std::optional<double> averageFps_;
    int fps_ = 0;
    bool measuring_ = false;
};

} // namespace sport
