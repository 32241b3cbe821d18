// The trace over the graph pictures: what each picture gives it, where it
// stands, what it reads, and how its overlay lies over the picture.

#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_trace.h"
#include "graphs/drawing/trace_overlay.h"
#include "tests/graphs/drawing/picture_probe.h"
#include "tests/graphs/drawing/start_up_pictures.h"
#include "testsupport/scoped_decimal_separator.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Graph {
    const char* name;
    CanvasPicture (*make)();
};

const Graph kGraphs[] = {{"cumulative", StartUpCumulative}, {"density", StartUpDensity}};

class TracedGraph : public testing::TestWithParam<Graph> {};

TEST(GraphTrace, PicturesGiveTheDFOfThePressAndTheirMarks)
{
    const GraphTrace cumulative = StartUpCumulative().trace;
    EXPECT_EQ(cumulative.DF, 10);
    EXPECT_EQ(cumulative.marks, std::vector<double>{1.81});
    EXPECT_FALSE(cumulative.readsDensity);
    const GraphTrace density = StartUpDensity().trace;
    EXPECT_EQ(density.DF, 10);
    EXPECT_EQ(density.marks, (std::vector<double>{-1.81, 1.81}));
    EXPECT_TRUE(density.readsDensity);

    // The DF as the field holds it, not lowered to the tables' 300; marks beyond the axis at its ends.
    const DistributionTables tables = MakeProbs(300);
    const GraphTrace far =
        DrawCumulativeGraph({.DF = "1000", .TInput = "-7.5", .PcResult = "0.0", .PcInput = "", .TResult = ""}, true,
                            tables)
            .trace;
    EXPECT_EQ(far.DF, 1000);
    EXPECT_EQ(far.marks, std::vector<double>{-4});
    const GraphTrace wide =
        DrawDensityGraph({.DF = "2000", .Lower = "-3.995", .Upper = "3.999", .Probability = "99.99"}, -3.995, 3.999,
                         tables)
            .trace;
    EXPECT_EQ(wide.DF, 2000);
    EXPECT_EQ(wide.marks, (std::vector<double>{-4, 4}));
}

TEST(GraphTrace, ReadsTheTailsAndOnTheDensityGraphTheDensity)
{
    EXPECT_EQ(ReadoutLinesAt(StartUpCumulative().trace, 1.81),
              QStringList({"t = 1.81", "P(X<t) = 94.98 %", "P(X>t) = 5.02 %", "P(|X|>|t|) = 10.0 %"}));
    EXPECT_EQ(
        ReadoutLinesAt(StartUpDensity().trace, -4),
        QStringList({"t = -4.00", "P(X<t) = 0.126 %", "P(X>t) = 99.874 %", "P(|X|>|t|) = 0.252 %", "f(t) = 0.00203"}));
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(ReadoutLinesAt(StartUpDensity().trace, 0),
              QStringList({"t = 0,00", "P(X<t) = 50,0 %", "P(X>t) = 50,0 %", "P(|X|>|t|) = 100,0 %", "f(t) = 0,389"}));
}

// Every column of the x axis gives a t that the picture draws in that column:
// the axis ends -4 and 4, the marker's t where the marker stands.
TEST_P(TracedGraph, ColumnsGiveTheTsDrawnThere)
{
    const GraphTrace trace = GetParam().make().trace;
    for (int column = kOriginX; column <= kOriginX + trace.axes.XAxisLength; ++column) {
        const int hundredths = HundredthsAt(trace, column + 0.5);
        EXPECT_EQ(ColumnOf(trace.axes, TraceT(hundredths)), column) << "t " << TraceT(hundredths);
    }
    EXPECT_EQ(HundredthsAt(trace, kOriginX + 0.5), kTraceLeftEnd);
    EXPECT_EQ(HundredthsAt(trace, kOriginX + trace.axes.XAxisLength + 0.5), kTraceRightEnd);
    const int markerColumn = ColumnOf(trace.axes, 1.81);
    EXPECT_EQ(markerColumn, 331);
    EXPECT_EQ(ColumnOf(trace.axes, TraceT(HundredthsAt(trace, markerColumn + 0.5))), markerColumn);
    EXPECT_EQ(HundredthsAt(trace, 0), -557) << "off the axis: not held to it";
    EXPECT_TRUE(OverXAxis(trace, kOriginX));
    EXPECT_FALSE(OverXAxis(trace, kOriginX - 0.01));
    EXPECT_TRUE(OverXAxis(trace, kOriginX + trace.axes.XAxisLength + 0.99));
    EXPECT_FALSE(OverXAxis(trace, kOriginX + trace.axes.XAxisLength + 1));
}

// The 1x picture has the curve's white within a pixel of the trace's point
// (where the peak's dotted line crosses the curve, its gaps cover some of it).
TEST_P(TracedGraph, StandsOnTheDrawnCurve)
{
    const CanvasPicture picture = GetParam().make();
    const QImage image = RenderImage(picture, 1);
    for (int hundredths = kTraceLeftEnd + 1; hundredths <= kTraceRightEnd; hundredths += 3) {
        const QPointF point = picture.trace.pointAt(TraceT(hundredths));
        const int column = static_cast<int>(std::lround(point.x()));
        const int row = static_cast<int>(std::lround(point.y()));
        EXPECT_GT(CountOf(image, kWhite, QRect(column - 1, row - 1, 3, 3)), 0) << "t " << TraceT(hundredths);
    }
}

// Drawn over a copy of the rendered picture at ratios 1, 1.5 and 2.
class TraceOverlayOnPicture : public testing::TestWithParam<std::tuple<Graph, double, int>> {};

TEST_P(TraceOverlayOnPicture, ChangesOnlyItsAreaAndDrawsACrispGuideToAVisiblePoint)
{
    const auto& [graph, ratio, hundredths] = GetParam();
    const CanvasPicture picture = graph.make();
    const QImage clean = RenderImage(picture, ratio);
    const TraceOverlay overlay{picture.trace.pointAt(TraceT(hundredths)),
                               ReadoutLinesAt(picture.trace, TraceT(hundredths))};
    QImage traced = clean.copy();
    {
        QPainter painter(&traced);
        DrawTraceOverlay(painter, overlay);
    }

    const QRectF area = TraceOverlayArea(overlay);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(picture.size)).contains(area.adjusted(1, 1, -1, -1)))
        << "the box stays inside the picture";
    const QRect deviceArea = QTransform::fromScale(ratio, ratio).mapRect(area).toAlignedRect();
    int changedOutside = 0;
    for (int y = 0; y < clean.height(); ++y) {
        for (int x = 0; x < clean.width(); ++x) {
            if (!deviceArea.contains(x, y) && clean.pixel(x, y) != traced.pixel(x, y))
                ++changedOutside;
        }
    }
    EXPECT_EQ(changedOutside, 0);

    // The point's centre shows the point: the box does not cover it.
    const QPointF centre = (overlay.point + QPointF(0.5, 0.5)) * ratio;
    EXPECT_EQ(ColourAt(traced, static_cast<int>(centre.x()), static_cast<int>(centre.y())), kYellow);

    // Halfway down, the guide is whole device pixels of pure yellow, as wide as
    // the picture's lines on this device, with the picture untouched beside it.
    const int axisRow = static_cast<int>(kOriginY * ratio);
    if (centre.y() + 6 * ratio < axisRow) {
        const int row = (static_cast<int>(centre.y() + 5 * ratio) + axisRow) / 2;
        const QRect line(0, row, traced.width(), 1);
        const QRect guide = BoundsOf(traced, kYellow, line.intersected(deviceArea));
        EXPECT_EQ(guide.width(), std::max(1L, std::lround(ratio)));
        EXPECT_EQ(CountOf(traced, kYellow, guide), guide.width());
        EXPECT_NEAR(guide.center().x(), centre.x(), ratio);
        EXPECT_EQ(traced.pixel(guide.left() - 1, row), clean.pixel(guide.left() - 1, row));
        EXPECT_EQ(traced.pixel(guide.right() + 1, row), clean.pixel(guide.right() + 1, row));
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, TracedGraph, testing::ValuesIn(kGraphs),
                         [](const testing::TestParamInfo<Graph>& row) { return std::string(row.param.name); });

std::string OverlayCaseName(const testing::TestParamInfo<std::tuple<Graph, double, int>>& info)
{
    const int hundredths = std::get<2>(info.param);
    return std::string(std::get<0>(info.param).name) + "_ratio" +
           std::to_string(static_cast<int>(std::get<1>(info.param) * 10)) + "_t" + (hundredths < 0 ? "minus" : "") +
           std::to_string(std::abs(hundredths));
}

INSTANTIATE_TEST_SUITE_P(AtTheEndsAndBetween, TraceOverlayOnPicture,
                         testing::Combine(testing::ValuesIn(kGraphs), testing::Values(1.0, 1.5, 2.0),
                                          testing::Values(kTraceLeftEnd, -181, 0, 181, 250, kTraceRightEnd)),
                         OverlayCaseName);

// Where a key's steps take the trace: from a stop by whole steps; from a mark
// between stops to the stop beyond it on the side it goes, so that the keys
// reach the grid again; held to the ends, also where a page from the power
// curve's end lies beyond an int.
struct StepRow {
    int leftEnd;
    int rightEnd;
    int step;
    double from;
    int steps;
    int to;
    const char* why;
};

class StopsFrom : public testing::TestWithParam<StepRow> {};

TEST_P(StopsFrom, ReachTheGridAndStayWithinTheEnds)
{
    const StepRow& row = GetParam();
    GraphTrace trace;
    trace.leftEnd = row.leftEnd;
    trace.rightEnd = row.rightEnd;
    trace.step = row.step;
    EXPECT_EQ(StopFrom(trace, row.from, row.steps), row.to) << row.why;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StopsFrom,
    testing::Values(StepRow{-400, 400, 1, -1.86, 1, -185, "from a stop, one up"},
                    StepRow{-400, 400, 1, -1.86, -1, -187, "from a stop, one down"},
                    StepRow{-400, 400, 1, -1.8608, 1, -186, "from a mark, the stop above"},
                    StepRow{-400, 400, 1, -1.8608, -1, -187, "from a mark, the stop below"},
                    StepRow{-400, 400, 1, 2.1028, -1, 210, "from a mark nearer the stop below, that stop"},
                    StepRow{-400, 400, 1, 2.1028, 50, 260, "a page up from the stop below"},
                    StepRow{-400, 400, 1, 2.1028, -50, 161, "a page down from the stop above"},
                    StepRow{-1400, 1400, 5, -12.9463, 1, -1290, "by 0.05: the stop above"},
                    StepRow{-1400, 1400, 5, -12.9463, -50, -1400, "a page down, held to the end"},
                    StepRow{-400, 400, 1, 4, 1, 400, "at the end, held"},
                    StepRow{0, 2000000000, 5000000, 2e7, 50, 2000000000, "a page beyond an int, held"}));

}  // namespace
