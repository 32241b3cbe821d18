// The power window's picture buttons without the window: the plan of the
// manual's two groups (d = 0.5, n = 86) and of d = 0.01 (n about 210,000),
// its picture described (both curves, the alternative's from 402 of the
// noncentral t's tails) and rendered at 1x; the power curve's 200 points
// with it. Beside the t-test graph's press (SeeTestGraph) in the same run.

#include "graphs/drawing/hypotheses_graph.h"
#include "graphs/drawing/power_curve_graph.h"
#include "stats/power.h"
#include "stats/power_curve.h"

#include <benchmark/benchmark.h>

namespace {

StudyPlan Plan(double d)
{
    return *SolveSampleSize(PlanSettings{}, d, 0.9).plan;
}

void SeeHypotheses(benchmark::State& bench)
{
    const StudyPlan plan = Plan(static_cast<double>(bench.range(0)) / 100);
    for (auto _ : bench)
        benchmark::DoNotOptimize(RenderImage(DrawHypothesesGraph(PlanSettings{}, plan), 1));
}

void SeePowerCurve(benchmark::State& bench)
{
    const StudyPlan plan = Plan(static_cast<double>(bench.range(0)) / 100);
    for (auto _ : bench)
        benchmark::DoNotOptimize(
            RenderImage(DrawPowerCurveGraph(PlanSettings{}, plan, PowerCurve(PlanSettings{}, plan)), 1));
}

// d in hundredths.
void Effects(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("d%")->Arg(50)->Arg(1)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(SeeHypotheses)->Apply(Effects);
BENCHMARK(SeePowerCurve)->Apply(Effects);
