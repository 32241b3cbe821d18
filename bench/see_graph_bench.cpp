// A whole graph-button press without the window: the tables for the DF field
// (one series evaluation per grid element) and the picture at the screen's
// pixel ratio, with the program's series beside the literal one, and at ratio 2
// beside 1; then a shown picture drawn again, at ratios 1, 2, 5 and 6: the
// designed graphs and the t-test's graph.

#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/drawing/ttest_graph.h"
#include "testsupport/literal_reference.h"

#include <benchmark/benchmark.h>

namespace {

CanvasPicture DrawCumulative(const DistributionTables& tables)
{
    return DrawCumulativeGraph({.DF = "10", .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"},
                               true, tables);
}

CanvasPicture DrawDensity(const DistributionTables& tables)
{
    return DrawDensityGraph({.DF = "10", .Lower = "-1.81", .Upper = "1.81", .Probability = "90"}, -1.81, 1.81, tables);
}

// The t-test's graph of the sleep data's Welch test, two-sided: DF 17.776,
// t = -1.8608, both tails filled and hatched; its own curve, no tables.
CanvasPicture DrawTTest(const DistributionTables& /*tables*/)
{
    return DrawTTestGraph({.DF = 17.776,
                           .t = -1.8608,
                           .alternative = Alternative::TwoSided,
                           .alpha = 0.05,
                           .caption = QStringLiteral("Welch's t(17.78) = −1.86, p = .079, 95% CI [−3.37, 0.21]")});
}

template <TwoSidedSeries Series, CanvasPicture (*Draw)(const DistributionTables&), int Ratio = 1>
void Press(benchmark::State& bench)
{
    const int DF = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(RenderImage(Draw(MakeProbs(DF, Series)), Ratio));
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

// The t-test graph's press: its picture described (the density at 801
// points, the critical values) and rendered at 1x.
void SeeTestGraph(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(RenderImage(DrawTTest(DistributionTables{}), 1));
}
BENCHMARK(SeeTestGraph)->Name("SeeTestGraph")->Unit(benchmark::kMillisecond);
BENCHMARK(Press<TwoSidedProbability, DrawDensity, 2>)->Name("SeeIntervalGraph/ratio2")->Apply(DFs);

// A shown picture drawn again for another size or screen, from its
// description: DF 300 (the most curve points), at the ratios of common screens
// up to a maximised graph on a 4K screen (6), where Qt draws large texts as
// paths. Drawn again at the same size, a picture finds its texts' images made.
template <CanvasPicture (*Draw)(const DistributionTables&)> void Render(benchmark::State& bench)
{
    const CanvasPicture picture = Draw(MakeProbs(300));
    const auto ratio = static_cast<qreal>(bench.range(0));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(RenderImage(picture, ratio));
    }
}

// A window being resized: every picture at a size not drawn before in this
// run, up to 6 % larger, so that none of its texts' images is there yet.
template <CanvasPicture (*Draw)(const DistributionTables&)> void RenderResizing(benchmark::State& bench)
{
    constexpr int kSizes = 1 << 16;
    static int size = 0;
    const CanvasPicture picture = Draw(MakeProbs(300));
    const auto ratio = static_cast<qreal>(bench.range(0));
    for (auto _ : bench) {
        size = (size + 1) % kSizes;
        benchmark::DoNotOptimize(RenderImage(picture, ratio, 1 + size / (16.0 * kSizes)));
    }
}

void Ratios(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("ratio")->Arg(1)->Arg(2)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Render<DrawCumulative>)->Name("RenderGraph/DF:300")->Apply(Ratios);
BENCHMARK(Render<DrawTTest>)->Name("RenderTTestGraph/DF:17.776")->Apply(Ratios);
BENCHMARK(Render<DrawDensity>)->Name("RenderIntervalGraph/DF:300")->Apply(Ratios);
BENCHMARK(RenderResizing<DrawCumulative>)->Name("RenderGraph/DF:300/resizing")->Apply(Ratios);
BENCHMARK(RenderResizing<DrawTTest>)->Name("RenderTTestGraph/DF:17.776/resizing")->Apply(Ratios);
BENCHMARK(RenderResizing<DrawDensity>)->Name("RenderIntervalGraph/DF:300/resizing")->Apply(Ratios);

}  // namespace
