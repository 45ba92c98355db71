#pragma once

#include "platform/core/Signal.h"

#include <optional>

namespace platform {

/// Ticks in real time, between frames, whether or not the game is paused. Keep it as a plain member or behind a `Ref`:
/// it stops when it is disposed or destroyed. A timer that has fallen behind ticks once and drops the rest.
class Timer final : public Object {
public:
    /// `repeatCount` 0 ticks for ever.
    explicit Timer(double delayMilliseconds = 0, int repeatCount = 0);

    Signal<> onTimer_Sig;
    /// Follows the last tick.
    Signal<> onComplete_Sig;

    /// Does nothing while running, or after completion until `reset()`.
    void start();
    /// Keeps the count and drops the part of the period that has passed.
    void stop();
    /// Stops and sets the count to 0.
    void reset();

    [[nodiscard]] bool running() const { return due_.has_value(); }
    [[nodiscard]] int currentCount() const { return currentCount_; }
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int repeatCount);
    [[nodiscard]] double delay() const { return delay_; }
    /// In milliseconds; a running timer begins its period anew.
    void setDelay(double milliseconds);

    /// Ticks the timers whose time has come, earliest first. `Turn::begin()` calls this.
    static void fireDueTimers();
    /// When the next timer is due, in `Time::seconds()`.
    [[nodiscard]] static std::optional<double> nextDueTime();

private:
    void onDispose() override { stop(); }
    [[nodiscard]] bool completed() const { return repeatCount_ > 0 && currentCount_ >= repeatCount_; }
    [[nodiscard]] double period() const { return delay_ / 1000; }
    void tick(double now);

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    std::optional<double> due_;
    /// The round of `fireDueTimers` in which the timer last started or ticked; it waits for a later one.
    std::uint64_t round_ = 0;
    bool listed_ = false;
};

} // namespace platform
