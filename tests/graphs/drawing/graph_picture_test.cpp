// The one description of every graph, beyond the three graphs drawn from it:
// a picture of two hypotheses, each curve with its own area, as a planning
// picture of power draws them.

#include "calc/student_t.h"
#include "graphs/drawing/canvas_picture.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_picture.h"
#include "tests/graphs/drawing/picture_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// The density at DF 20, shifted by `shift`, in hundredths.
std::function<long double(double)> Density(double shift)
{
    return [shift](double x) { return 100 * static_cast<long double>(StudentDensity(20, x - shift)); };
}

// Under the null curve the area beyond the critical value 1.7 filled; under
// the alternative's curve (shifted by 2.5) the area below it hatched.
TEST(GraphPicture, FillsEachAreaUnderItsOwnCurve)
{
    GraphCurve null = SampledCurve(-4, 4, 800, Density(0));
    null.areas = {{.from = 1.7, .to = 4, .colour = kTeal}};
    GraphCurve alternative = SampledCurve(-4, 4, 800, Density(2.5));
    alternative.areas = {{.from = -4, .to = 1.7, .colour = kOrange, .style = Canvas::BrushStyle::Hatched}};
    const GraphAxes axes{.XAxisMin = -4,
                         .XAxisMax = 4,
                         .YAxisMin = 0,
                         .YAxisMax = 50,
                         .XTickStep = 1,
                         .YIntervals = 5,
                         .XAxisLength = 360,
                         .YAxisLength = 190,
                         .XDecimals = 0,
                         .YDecimals = 2,
                         .YLabelDivisor = 100};
    const GraphPicture power{.title = QStringLiteral("Power"),
                             .footerLead = {},
                             .axes = axes,
                             .texts = {},
                             .curves = {null, alternative},
                             .lines = {{.from = {1.7, 0}, .to = {1.7, 45}, .colour = kWhite}},
                             .labels = {}};
    const QImage image = RenderImage({.size = kPictureSize,
                                      .draw = [power](Canvas& canvas) { DrawGraph(canvas, power); },
                                      .name = {},
                                      .description = {},
                                      .fileStem = {},
                                      .trace = {}},
                                     1);

    // f(2.2) = 0.042 under the null: 16 rows; the alternative's area stops at 1.7.
    const QRect beyond(ColumnOf(axes, 2.2), kOriginY - 12, 1, 12);
    EXPECT_EQ(CountOf(image, kTeal, beyond), 12);
    // At 1: the alternative's f(-1.5) = 0.127, 48 rows, hatched every sixth row; the null's area not there.
    const QRect below(ColumnOf(axes, 1), kOriginY - 42, 1, 42);
    EXPECT_EQ(CountOf(image, kOrange, below), 7);
    EXPECT_EQ(CountOf(image, kTeal, below), 0);
    // Both curves drawn: white at each one's height over t = -1.
    EXPECT_GT(CountOf(image, kWhite, QRect(ColumnOf(axes, -1), RowOf(axes, Density(0)(-1)) - 1, 1, 3)), 0);
    EXPECT_GT(CountOf(image, kWhite, QRect(ColumnOf(axes, -1), RowOf(axes, Density(2.5)(-1)) - 1, 1, 3)), 0);
}

// A value far off the plot gets a pixel a million pixels out, never one
// beyond an int: held there before its offset is stored, also where the
// offset lies beyond a double's range (a long double's 1e400).
TEST(GraphAxes, HoldAFarOffValueAMillionPixelsOut)
{
    const GraphAxes axes{.XAxisMin = -4,
                         .XAxisMax = 4,
                         .YAxisMin = 0,
                         .YAxisMax = 50,
                         .XTickStep = 1,
                         .YIntervals = 5,
                         .XAxisLength = 360,
                         .YAxisLength = 190,
                         .XDecimals = 0,
                         .YDecimals = 2,
                         .YLabelDivisor = 100};
    for (const long double far : {1e12L, 1e300L, 1e400L, std::numeric_limits<long double>::max()}) {
        SCOPED_TRACE(static_cast<double>(std::min<long double>(far, std::numeric_limits<double>::max())));
        EXPECT_EQ(ColumnOf(axes, far), kOriginX + 1000000);
        EXPECT_EQ(ColumnOf(axes, -far), kOriginX - 1000000);
        EXPECT_EQ(RowOf(axes, far), kOriginY - 1000000);
        EXPECT_EQ(RowOf(axes, -far), kOriginY + 1000000);
        const CanvasPoint point = PointOf(axes, far, -far);
        EXPECT_EQ(point.pixel, QPoint(kOriginX + 1000000, kOriginY + 1000000));
        EXPECT_EQ(point.exact, QPointF(kOriginX + 1e6, kOriginY + 1e6));
    }
}

}  // namespace
