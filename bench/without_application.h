#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Ends the name of a benchmark that runs before the application exists
// (graphs_bench_main.cpp).
inline constexpr const char* kWithoutApplication = "/without_application";

// For such a benchmark: false, and the benchmark skipped, once the application exists.
inline bool StillWithoutApplication(benchmark::State& bench)
{
    if (QCoreApplication::instance() == nullptr)
        return true;
    bench.SkipWithError("runs before the application exists only");
    return false;
}
