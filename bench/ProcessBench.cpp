#include "bench/Processes.h"

#include <benchmark/benchmark.h>

namespace {

/// Whole processes, from their start until the picture is drawn: an empty window of the game's size, as the yardstick,
/// and the game until its main menu is ready.
void startUp(benchmark::State& state, const std::string& mode) {
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(bench::runChild(mode).secondsToReady);
}

/// The peak resident memory of an empty window and of a minute of a match, and what a process holds after 20 and after
/// 200 changes of screens.
void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const bench::ChildRun window = bench::runChild("window");
        const bench::ChildRun match = bench::runChild("match");
        const bench::ChildRun screens = bench::runChild("screens");
        state.counters["window_peak_MiB"] = window.peakMiB;
        state.counters["match_peak_MiB"] = match.peakMiB;
        state.counters["match_over_window_MiB"] = match.peakMiB - window.peakMiB;
        for (const auto& [name, value] : screens.figures) state.counters[name + "_MiB"] = value;
    }
}

/// Processor seconds per second of the game's loop at its main menu, shown and minimised.
void idleLoop(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        for (const auto& [name, value] : bench::runChild("idle").figures) state.counters[name] = value;
}

} // namespace

BENCHMARK_CAPTURE(startUp, emptyWindow, "window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(startUp, mainMenu, "menu")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(idleLoop)->Iterations(1)->Unit(benchmark::kSecond);
