/*
 * Reads time from the injected source if there is one, else from the steady clock, counted from
 * when `TimeState` was built.
 */
#include "platform/core/Time.h"

#include "platform/core/ClassState.h"

#include <chrono>

namespace platform {
namespace {

struct TimeState {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::function<double()> source;
};

} // namespace

double Time::seconds() {
    const auto& state = classState<TimeState>();
    if (state.source) return state.source();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - state.start).count();
}

// The tolerance offsets the cut: 0.9999999999 s gives 1000, not 999.
std::int64_t Time::milliseconds() { return static_cast<std::int64_t>((seconds() + TIME_TOLERANCE) * 1000); }

void Time::setSource(std::function<double()> source) { classState<TimeState>().source = std::move(source); }

} // namespace platform
