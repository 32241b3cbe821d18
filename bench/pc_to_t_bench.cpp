#include "calc/pc_to_t.h"
#include "calc/search_grid.h"
#include "testsupport/literal_reference.h"

#include <benchmark/benchmark.h>

namespace {

double PcArgument(const benchmark::State& state)
{
    return static_cast<double>(state.range(1)) / 100;  // Pc in hundredths of a percent
}

// A whole Pc-to-T computation as the window runs it.
void PcToTSearch(benchmark::State& state)
{
    const int DF = static_cast<int>(state.range(0));
    const double pc = PcArgument(state);
    SearchGridValue(0);  // the grid is built once per program, not per press
    for (auto _ : state) {
        benchmark::DoNotOptimize(PcToT(DF, pc));
    }
}

// The pass-by-pass scan with the literal series, for the same target.
void LiteralPcToTScan(benchmark::State& state)
{
    const int DF = static_cast<int>(state.range(0));
    const double target = PcToT(DF, PcArgument(state)).target;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiteralFirstPassAbove(target, DF));
    }
}

void SearchArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"DF", "Pc_hundredths"})->ArgsProduct({{1, 10, 300}, {9500, 9999}});
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(PcToTSearch)->Apply(SearchArguments);
BENCHMARK(LiteralPcToTScan)->Apply(SearchArguments);

}  // namespace
