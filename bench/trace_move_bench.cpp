// A move of the graphs' trace at pixel ratio 2, as the window makes it: the
// readout at the new t, and the overlay painted over the picture's pixels
// beneath it; beside the picture rendered in full, which a move never does.

#include "calc/degrees_of_freedom.h"
#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/drawing/graph_trace.h"
#include "graphs/drawing/trace_overlay.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr double kRatio = 2;

// The pictures of a press at a DF field's value: the tables stop at 300, the readout does not.
CanvasPicture Cumulative(int DF)
{
    const QString text = QString::number(DF);
    return DrawCumulativeGraph({.DF = text, .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"},
                               true, MakeProbs(LoweredDF(DF)));
}

CanvasPicture Density(int DF)
{
    return DrawDensityGraph({.DF = QString::number(DF), .Lower = "-1.81", .Upper = "1.81", .Probability = "90"}, -1.81,
                            1.81, MakeProbs(LoweredDF(DF)));
}

// One move, from `from` to `to`: the window repaints the overlay's old and new
// areas from the shown image, and draws the overlay at its new place.
void Move(QImage& window, const QImage& shown, const CanvasPicture& picture, const TraceOverlay& from, int to,
          TraceOverlay& moved)
{
    moved = TraceOverlay{picture.trace.pointAt(TraceT(to)), ReadoutLinesAt(picture.trace, TraceT(to))};
    QPainter painter(&window);
    painter.setClipRect(TraceOverlayArea(from).united(TraceOverlayArea(moved)));
    painter.drawImage(0, 0, shown);
    DrawTraceOverlay(painter, moved);
}

// Each move one hundredth on, across the axis and back.
template <CanvasPicture (*Draw)(int)> void TraceMove(benchmark::State& bench)
{
    const CanvasPicture picture = Draw(static_cast<int>(bench.range(0)));
    const QImage shown = RenderImage(picture, kRatio);
    QImage window = shown.copy();
    int hundredths = 0;
    TraceOverlay overlay{picture.trace.pointAt(0), ReadoutLinesAt(picture.trace, 0)};
    for (auto _ : bench) {
        hundredths = hundredths == kTraceRightEnd ? kTraceLeftEnd : hundredths + 1;
        TraceOverlay moved;
        Move(window, shown, picture, overlay, hundredths, moved);
        overlay = moved;
        benchmark::DoNotOptimize(window.constBits());
    }
}

// The whole picture, as a new press renders it.
template <CanvasPicture (*Draw)(int)> void FullRender(benchmark::State& bench)
{
    const CanvasPicture picture = Draw(static_cast<int>(bench.range(0)));
    for (auto _ : bench)
        benchmark::DoNotOptimize(RenderImage(picture, kRatio));
}

// The heap in use after 10,000 moves, less that after the first 1,000 (which fill Qt's caches).
template <CanvasPicture (*Draw)(int)> void HeapAfterMoves(benchmark::State& bench)
{
    const CanvasPicture picture = Draw(static_cast<int>(bench.range(0)));
    const QImage shown = RenderImage(picture, kRatio);
    QImage window = shown.copy();
    TraceOverlay overlay{picture.trace.pointAt(0), ReadoutLinesAt(picture.trace, 0)};
    const auto moves = [&](int count) {
        for (int i = 0; i < count; ++i) {
            TraceOverlay moved;
            Move(window, shown, picture, overlay, kTraceLeftEnd + i % (kTraceRightEnd - kTraceLeftEnd + 1), moved);
            overlay = moved;
        }
    };
    for (auto _ : bench) {
        moves(1000);
        const auto before = static_cast<double>(mallinfo2().uordblks);
        moves(10000);
        bench.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks) - before;
    }
}

void DFs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("DF")->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(TraceMove<Cumulative>)->Name("TraceMove/cumulative/ratio2")->Apply(DFs);
BENCHMARK(TraceMove<Density>)->Name("TraceMove/density/ratio2")->Apply(DFs);
BENCHMARK(FullRender<Cumulative>)->Name("FullRender/cumulative/ratio2")->Apply(DFs);
BENCHMARK(FullRender<Density>)->Name("FullRender/density/ratio2")->Apply(DFs);
BENCHMARK(HeapAfterMoves<Density>)
    ->Name("HeapAfterMoves/density/ratio2")
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
