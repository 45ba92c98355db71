#include "platform/runtime/FramePacer.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using platform::FramePacer;

constexpr double SIMULATED_SECONDS = 60;
/// What an update of a match costs, which the loop spends before it may draw.
constexpr double UPDATE_SECONDS = 0.0002;

/// The loop of `Runtime::step` on a clock of its own, beside a screen that refreshes `state.range(0)` times a second
/// and holds each drawing until its next refresh, as a swap with vertical sync does. "updates_per_second" is the
/// game's speed: the same at every refresh rate when it is 60.
void framePacing(benchmark::State& state) {
    const double refresh = 1.0 / static_cast<double>(state.range(0));
    std::int64_t updates = 0;
    std::int64_t drawings = 0;
    double longestGap = 0;
    for ([[maybe_unused]] auto iteration : state) {
        FramePacer pacer;
        double now = 0;
        double lastUpdate = 0;
        pacer.restart(now);
        updates = drawings = 0;
        longestGap = 0;
        while (now < SIMULATED_SECONDS) {
            // The loop sleeps until the next update is due.
            now = std::max(now, pacer.nextUpdateTime());
            if (!pacer.takeUpdate(now)) continue;
            ++updates;
            longestGap = std::max(longestGap, now - lastUpdate);
            lastUpdate = now;
            now += UPDATE_SECONDS;
            if (!pacer.takeDrawing(now)) continue;
            ++drawings;
            now = (std::floor(now / refresh) + 1) * refresh;
        }
        benchmark::DoNotOptimize(updates);
    }
    state.counters["updates_per_second"] = static_cast<double>(updates) / SIMULATED_SECONDS;
    state.counters["drawings_per_second"] = static_cast<double>(drawings) / SIMULATED_SECONDS;
    state.counters["longest_gap_ms"] = longestGap * 1000;
}

} // namespace

BENCHMARK(framePacing)->Arg(30)->Arg(60)->Arg(144)->Unit(benchmark::kMicrosecond);
