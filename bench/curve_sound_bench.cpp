// What a sound key costs: the sweep (H) and a trace step's tone (A) made
// from the picture's trace, which the player's thread does; and what the
// window's thread does for the key, reading the curve's points and handing
// them to the player. Each before the application exists and after, beside a
// move of the trace itself (trace_move_bench.cpp) in the same run.

#include "bench/without_application.h"
#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/sound/curve_sound.h"
#include "graphs/sound/sound_player.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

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

// The trace's steps, one a call, over the x axis and round again.
int NextStep(int hundredths)
{
    return hundredths == kTraceRightEnd ? kTraceLeftEnd : hundredths + 1;
}

template <CanvasPicture (*Draw)(), bool Before> void Sweep(benchmark::State& bench)
{
    if (Before && !StillWithoutApplication(bench))
        return;
    const CurvePoints points = CurvePointsOf(Draw().trace, kSweep);
    for (auto _ : bench)
        benchmark::DoNotOptimize(CurveSound(points));
}

// As the player's thread makes it: on a thread that the window's thread
// started, which begins with its starter's register state. The time is the
// new thread's alone.
template <CanvasPicture (*Draw)(), bool Before> void SweepOnANewThread(benchmark::State& bench)
{
    if (Before && !StillWithoutApplication(bench))
        return;
    const CurvePoints points = CurvePointsOf(Draw().trace, kSweep);
    for (auto _ : bench) {
        double seconds = 0;
        std::thread([&] {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(CurveSound(points));
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }).join();
        bench.SetIterationTime(seconds);
    }
}

template <CanvasPicture (*Draw)(), bool Before> void Tone(benchmark::State& bench)
{
    if (Before && !StillWithoutApplication(bench))
        return;
    const GraphTrace trace = Draw().trace;
    int hundredths = 0;
    for (auto _ : bench) {
        hundredths = NextStep(hundredths);
        benchmark::DoNotOptimize(CurveSound(CurvePointsOf(trace, TraceTone(hundredths))));
    }
}

// H and A as the window does them: the player's thread makes the sound
// meanwhile, and reaches no server (none is asked for: nothing is heard).
// The CPU time is the window's thread's alone.
template <CanvasPicture (*Draw)(), bool Before, bool Sweep> void Key(benchmark::State& bench)
{
    if (Before && !StillWithoutApplication(bench))
        return;
    qputenv("PULSE_SERVER", "unix:/nonexistent/graphs_bench");
    SoundPlayer player;
    const GraphTrace trace = Draw().trace;
    int hundredths = 0;
    for (auto _ : bench) {
        hundredths = NextStep(hundredths);
        player.play(CurvePointsOf(trace, Sweep ? kSweep : TraceTone(hundredths)), nullptr);
    }
}

// Each after the application, as in the window, and before it.
template <void (*After)(benchmark::State&), void (*Before)(benchmark::State&)>
void Register(const std::string& name, benchmark::TimeUnit unit, bool manualTime = false)
{
    for (auto* registered : {benchmark::RegisterBenchmark(name.c_str(), After),
                             benchmark::RegisterBenchmark((name + kWithoutApplication).c_str(), Before)}) {
        registered->Unit(unit);
        if (manualTime)
            registered->UseManualTime();
    }
}

const bool kRegistered = [] {
    Register<Sweep<Cumulative, false>, Sweep<Cumulative, true>>("CurveSound/sweep/cumulative", benchmark::kMillisecond);
    Register<Sweep<Density, false>, Sweep<Density, true>>("CurveSound/sweep/density", benchmark::kMillisecond);
    Register<SweepOnANewThread<Cumulative, false>, SweepOnANewThread<Cumulative, true>>(
        "CurveSound/sweep/cumulative/new thread", benchmark::kMillisecond, true);
    Register<Tone<Cumulative, false>, Tone<Cumulative, true>>("CurveSound/tone/cumulative", benchmark::kMicrosecond);
    Register<Tone<Density, false>, Tone<Density, true>>("CurveSound/tone/density", benchmark::kMicrosecond);
    Register<Key<Cumulative, false, true>, Key<Cumulative, true, true>>("SoundKey/H/cumulative",
                                                                        benchmark::kMicrosecond);
    Register<Key<Density, false, true>, Key<Density, true, true>>("SoundKey/H/density", benchmark::kMicrosecond);
    Register<Key<Cumulative, false, false>, Key<Cumulative, true, false>>("SoundKey/trace step/cumulative",
                                                                          benchmark::kMicrosecond);
    Register<Key<Density, false, false>, Key<Density, true, false>>("SoundKey/trace step/density",
                                                                    benchmark::kMicrosecond);
    return true;
}();

}  // namespace
