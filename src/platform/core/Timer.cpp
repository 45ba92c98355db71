/*
 * Runs timers from one shared list of weak handles, which a timer joins at its first start and
 * leaves only once it has ended. `fireDueTimers()` opens a new round and ticks due timers,
 * earliest first. The round number stored in each timer limits it to one tick per round.
 */
#include "platform/core/Timer.h"

#include "platform/core/ClassState.h"
#include "platform/core/Time.h"
#include "platform/core/Turn.h"

#include <vector>

namespace platform {
namespace {

struct TimerList {
    std::vector<Weak<Timer>> timers;
    std::uint64_t round = 0;
};

} // namespace

Timer::Timer(double delayMilliseconds, int repeatCount) : delay_(delayMilliseconds), repeatCount_(repeatCount) {}

void Timer::start() {
    if (running() || completed() || isDisposed()) return;
    auto& list = classState<TimerList>();
    due_ = Time::seconds() + period();
    round_ = list.round;
    if (!std::exchange(listed_, true)) list.timers.emplace_back(this);
}

void Timer::stop() { due_.reset(); }

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setRepeatCount(int repeatCount) {
    repeatCount_ = repeatCount;
    // Lowering the limit to a count already reached stops the timer without dispatching
    // `onComplete_Sig`.
    if (completed()) stop();
}

void Timer::setDelay(double milliseconds) {
    delay_ = milliseconds;
    if (running()) due_ = Time::seconds() + period();
}

void Timer::tick(double now) {
    ++currentCount_;
    const bool last = completed();
    const double next = due_.value_or(now) + period();
    if (last)
        stop();
    else
        due_ = next > now ? next : now + period();
    // A listener may dispose or destroy this timer, so members are reached afterwards only if
    // `self` still holds.
    const Weak<Timer> self(this);
    onTimer_Sig.dispatch();
    if (last && self) onComplete_Sig.dispatch();
}

void Timer::fireDueTimers() {
    auto& list = classState<TimerList>();
    std::erase_if(list.timers, [](const Weak<Timer>& timer) { return !timer; });
    ++list.round;
    const double now = Time::seconds();
    // A tick may start, stop or destroy any timer, so the earliest is looked for afresh each time.
    while (true) {
        Timer* earliest = nullptr;
        for (Timer* timer : list.timers) {
            if (!timer || !timer->running() || timer->round_ == list.round) continue;
            if (timer->due_ <= now + TIME_TOLERANCE && (!earliest || timer->due_ < earliest->due_)) earliest = timer;
        }
        if (!earliest) return;
        // Marked before the tick; otherwise a timer with delay 0 would be due again at once and
        // the loop would not end.
        earliest->round_ = list.round;
        Turn::guarded("timer", [&] { earliest->tick(now); });
    }
}

std::optional<double> Timer::nextDueTime() {
    std::optional<double> next;
    for (const Timer* timer : classState<TimerList>().timers)
        if (timer && timer->running() && (!next || timer->due_ < next)) next = timer->due_;
    return next;
}

} // namespace platform
