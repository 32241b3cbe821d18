// Summarising a million values whose typed digits do not fit the exact sums,
// by the compensated two-pass sums, scaled where the values come near the
// largest double, beside the plain form: a two-pass sum over the same doubles.

#include "stats/group_summary.h"

#include <benchmark/benchmark.h>

#include "bench/plain_summary.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kValues = 1'000'000;

// Values such as 48213.907 as their nearest doubles, taken as typed with more
// digits than 64 bits hold, so that the compensated sums stand in.
const DataColumn& Column()
{
    static const DataColumn column = [] {
        std::mt19937 generator(20260101);
        std::uniform_real_distribution<double> values(10'000, 99'999);
        DataColumn made;
        made.cells.reserve(kValues);
        for (int i = 0; i < kValues; ++i)
            made.cells.push_back(TypedValue{0, 0, false, values(generator)});
        return made;
    }();
    return column;
}

void CompensatedSummary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SummariseColumn(Column()));
}

void PlainTwoPassSum(benchmark::State& state)
{
    std::vector<double> values;
    for (const DataCell& cell : Column().cells)
        values.push_back(cell->nearest);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainSummary(values));
}

BENCHMARK(CompensatedSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTwoPassSum)->Unit(benchmark::kMillisecond);

}  // namespace
