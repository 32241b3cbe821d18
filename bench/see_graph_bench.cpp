// A whole graph-button press without the window: the tables for the DF field
// (999 series evaluations) and the picture at the screen's pixel ratio, with
// the program's series beside the literal one, and at ratio 2 beside 1.

#include "calc/calculator_state.h"
#include "calc/distribution_tables.h"
#include "graphs/cumulative_graph.h"
#include "graphs/density_graph.h"
#include "tests/support/literal_reference.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

CanvasPicture DrawCumulative(CalculatorState& state)
{
    state.GraphFromT = true;
    return DrawCumulativeGraph({.DF = "10", .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"},
                               state);
}

CanvasPicture DrawDensity(CalculatorState& state)
{
    return DrawDensityGraph({.DF = "10", .Lower = "-1.81", .Upper = "1.81", .Probability = "90"}, state);
}

template <TwoSidedSeries Series, CanvasPicture (*Draw)(CalculatorState&), int Ratio = 1>
void Press(benchmark::State& bench)
{
    CalculatorState state;
    const int DF = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        state.tables = MakeProbs(DF, Series);
        benchmark::DoNotOptimize(RenderImage(Draw(state), Ratio));
    }
}

void DFs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("DF")->Arg(1)->Arg(10)->Arg(300)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Press<TwoSidedProbability, DrawCumulative>)->Name("SeeGraph")->Apply(DFs);
BENCHMARK(Press<LiteralTwoSidedProbability, DrawCumulative>)->Name("SeeGraph/literal")->Apply(DFs);
BENCHMARK(Press<TwoSidedProbability, DrawDensity>)->Name("SeeIntervalGraph")->Apply(DFs);
BENCHMARK(Press<LiteralTwoSidedProbability, DrawDensity>)->Name("SeeIntervalGraph/literal")->Apply(DFs);
BENCHMARK(Press<TwoSidedProbability, DrawCumulative, 2>)->Name("SeeGraph/ratio2")->Apply(DFs);
BENCHMARK(Press<TwoSidedProbability, DrawDensity, 2>)->Name("SeeIntervalGraph/ratio2")->Apply(DFs);

}  // namespace

// Text needs a GUI application (its font database); no display is used.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
