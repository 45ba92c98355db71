/*
 * Runs one child mode if the command line asks for it, before the benchmark library sees the
 * arguments, and otherwise the benchmarks.
 */
#include "bench/Processes.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (const auto exitCode = bench::runAsChild(argc, argv)) return *exitCode;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
