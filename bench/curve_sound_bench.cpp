// What a sound key costs the window before the player takes over: the sweep
// (H) and a trace step's tone (A) made from the picture's trace, beside a
// move of the trace itself (trace_move_bench.cpp) in the same run.

#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/sound/curve_sound.h"

#include <benchmark/benchmark.h>

namespace {

CanvasPicture Cumulative()
{
    return DrawCumulativeGraph({.DF = "10", .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"},
                               true, MakeProbs(10));
}

CanvasPicture Density()
{
    return DrawDensityGraph({.DF = "10", .Lower = "-1.81", .Upper = "1.81", .Probability = "90"}, -1.81, 1.81,
                            MakeProbs(10));
}

template <CanvasPicture (*Draw)()> void Sweep(benchmark::State& bench)
{
    const GraphTrace trace = Draw().trace;
    for (auto _ : bench)
        benchmark::DoNotOptimize(CurveSound(trace, kSweep));
}

template <CanvasPicture (*Draw)()> void Tone(benchmark::State& bench)
{
    const GraphTrace trace = Draw().trace;
    int hundredths = 0;
    for (auto _ : bench) {
        hundredths = hundredths == kTraceRightEnd ? kTraceLeftEnd : hundredths + 1;
        benchmark::DoNotOptimize(CurveSound(trace, TraceTone(hundredths)));
    }
}

}  // namespace

BENCHMARK(Sweep<Cumulative>)->Name("CurveSound/sweep/cumulative")->Unit(benchmark::kMillisecond);
BENCHMARK(Sweep<Density>)->Name("CurveSound/sweep/density")->Unit(benchmark::kMillisecond);
BENCHMARK(Tone<Cumulative>)->Name("CurveSound/tone/cumulative")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tone<Density>)->Name("CurveSound/tone/density")->Unit(benchmark::kMicrosecond);
