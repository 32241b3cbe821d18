// The t-test's graph: its x range, the p-value's area against the exact
// share of the drawn range, the rejection region apart from it, the observed
// t, its trace at a fractional DF, its sound, and its words.

#include "calc/student_t.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_trace.h"
#include "graphs/drawing/ttest_graph.h"
#include "graphs/sound/curve_sound.h"
#include "stats/t_test.h"
#include "tests/graphs/drawing/picture_probe.h"
#include "tests/graphs/sound/sound_probe.h"
#include "testsupport/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>

namespace {

TTestFigures Figures(double DF, double t, Alternative alternative, double alpha = 0.05)
{
    return {.DF = DF, .t = t, .alternative = alternative, .alpha = alpha, .caption = QStringLiteral("A test")};
}

struct RangeRow {
    TTestFigures figures;
    int range;
    int tickStep;
    int traceStep;  // hundredths
    const char* why;
};

void PrintTo(const RangeRow& row, std::ostream* os)
{
    *os << row.why;
}

class RangeRule : public testing::TestWithParam<RangeRow> {};

TEST_P(RangeRule, HoldsTheObservedTAndTheCriticalValuesWithRoomBesideThem)
{
    const RangeRow& row = GetParam();
    const int range = TTestRange(row.figures);
    EXPECT_EQ(range, row.range) << row.why;
    EXPECT_EQ(TTestTickStep(range), row.tickStep) << row.why;
    EXPECT_EQ(TTestTraceStep(range), row.traceStep) << row.why;
    const GraphTrace trace = DrawTTestGraph(row.figures).trace;
    EXPECT_EQ(trace.leftEnd, -100 * row.range);
    EXPECT_EQ(trace.rightEnd, 100 * row.range);
    EXPECT_EQ(trace.step, row.traceStep);
    EXPECT_EQ(trace.axes.XAxisMin, -row.range);
    EXPECT_EQ(trace.axes.XAxisMax, row.range);
}

// At DF 10, two-sided at 0.05, t* = 2.228 (R's qt) needs no more than 4; the
// critical values at DF 1 and 2 (n 2 and 3 of one sample) from R's qt.
INSTANTIATE_TEST_SUITE_P(
    Rows, RangeRule,
    testing::Values(
        RangeRow{Figures(10, 0.5, Alternative::TwoSided), 4, 1, 1, "at least 4: ticks of 1, the trace by 0.01"},
        RangeRow{Figures(10, 3.9, Alternative::TwoSided), 5, 1, 1,
                 "4.9 up to 5: 10 intervals of 1; 5/400 = 0.0125, nearest 0.01"},
        RangeRow{Figures(10, -12.9, Alternative::TwoSided), 14, 5, 5,
                 "13.9 up to 14: 28/2 > 10 intervals; 0.035 ties up to 0.05"},
        RangeRow{Figures(10, 3, Alternative::TwoSided), 4, 1, 1, "|t| + 1 = 4 exactly"},
        RangeRow{Figures(10, 5, Alternative::TwoSided), 6, 2, 2, "6 intervals of 2; 0.015 ties up to 0.02"},
        RangeRow{Figures(10, 38.5, Alternative::TwoSided), 40, 10, 10, "39.5 up to 40: ticks of 10, the trace by 0.1"},
        RangeRow{Figures(10, -1e6, Alternative::TwoSided), 40, 10, 10, "at most 40"},
        RangeRow{Figures(1, 0.5, Alternative::TwoSided), 14, 5, 5, "DF 1: t* = ±12.706, 13.706 up to 14"},
        RangeRow{Figures(2, 0.5, Alternative::TwoSided), 6, 2, 2, "DF 2: t* = ±4.303, 5.303 up to 6"},
        RangeRow{Figures(1, 0.5, Alternative::Greater), 8, 2, 2, "DF 1, greater: t* = 6.314, 7.314 up to 8"},
        RangeRow{Figures(2, 0.5, Alternative::Less, 0.01), 8, 2, 2, "DF 2, less at 0.01: t* = -6.965, up to 8"},
        RangeRow{Figures(1, -20, Alternative::TwoSided), 21, 5, 5, "DF 1: the observed t beyond t*, 21"},
        RangeRow{Figures(1, 0.5, Alternative::TwoSided, 0.01), 40, 10, 10, "DF 1 at 0.01: t* = ±63.657, at most 40"}));

// The tails of the p-value.
std::vector<std::pair<double, double>> Tails(const TTestFigures& figures)
{
    const double t = figures.t;
    const double far = 1e9;
    if (figures.alternative == Alternative::Less)
        return {{-far, t}};
    if (figures.alternative == Alternative::Greater)
        return {{t, far}};
    return {{-far, -std::abs(t)}, {std::abs(t), far}};
}

// P(from < X < to), 0 when empty.
double Between(double DF, double from, double to)
{
    return from < to ? StudentLowerTail(DF, to) - StudentLowerTail(DF, from) : 0.0;
}

// The probability over the 1x pixel column `column` (from its left edge to
// its right one), and the share of it in the p-value's tails.
struct ColumnProbability {
    double all;
    double inP;
};

ColumnProbability Exactly(const TTestFigures& figures, const GraphAxes& axes, int column)
{
    const double from = static_cast<double>(XAt(axes, column - 0.5));
    const double to = static_cast<double>(XAt(axes, column + 0.5));
    ColumnProbability probability{Between(figures.DF, from, to), 0};
    for (const auto& [tailFrom, tailTo] : Tails(figures))
        probability.inP += Between(figures.DF, std::max(from, tailFrom), std::min(to, tailTo));
    return probability;
}

struct AreaRow {
    double DF;
    double t;
    Alternative alternative;
};

void PrintTo(const AreaRow& row, std::ostream* os)
{
    *os << "DF " << row.DF << ", t " << row.t << ", alternative " << static_cast<int>(row.alternative);
}

class PArea : public testing::TestWithParam<AreaRow> {};

// Column by column over the 1x picture: the height under the curve (the
// fills' colours and the plot's blue from the axis up to the curve's white),
// and whether the column lies in the p area (shows teal). The p area's share
// of the area so measured matches P(tail within -R..R) / P(-R < X < R), taken
// over the same columns: those of the marked lines, which cover the curve
// and the fills there, are left out of both.
TEST_P(PArea, TakesItsExactShareOfTheAreaUnderTheDrawnCurve)
{
    const AreaRow& row = GetParam();
    const TTestFigures figures = Figures(row.DF, row.t, row.alternative);
    const CanvasPicture picture = DrawTTestGraph(figures);
    const QImage image = RenderImage(picture, 1);
    const GraphAxes& axes = picture.trace.axes;
    std::vector<int> lineColumns{ColumnOf(axes, row.t)};
    for (const double mark : picture.trace.marks)
        lineColumns.push_back(ColumnOf(axes, mark));
    const auto underALine = [&](int column) {
        return std::any_of(lineColumns.begin(), lineColumns.end(),
                           [column](int line) { return line <= column && column <= line + 1; });
    };

    double under = 0;
    double inP = 0;
    double edges = 0;  // the heights of the columns where the p area starts or stops
    bool wasP = false;
    int columns = 0;
    ColumnProbability exact{0, 0};
    for (int column = ColumnOf(axes, axes.XAxisMin); column <= ColumnOf(axes, axes.XAxisMax); ++column) {
        if (underALine(column))
            continue;
        // Where the curve lies on the axis, its white is the axis' own: no
        // higher than two rows above where the trace finds the curve.
        const double curveRow = picture.trace.pointAt(TraceT(HundredthsAt(picture.trace, column + 0.5))).y();
        // The curve's white row is half under it.
        double height = 0;
        bool teal = false;
        for (int y = kOriginY - 1; y >= curveRow - 2; --y) {
            const QColor colour = ColourAt(image, column, y);
            if (colour != kTeal && colour != kBlue && colour != kOrange) {
                height += 0.5;
                break;
            }
            teal = teal || colour == kTeal;
            ++height;
        }
        under += height;
        if (teal)
            inP += height;
        if (teal != wasP)
            edges += height;
        wasP = teal;
        ++columns;
        const ColumnProbability probability = Exactly(figures, axes, column);
        exact.all += probability.all;
        exact.inP += probability.inP;
    }
    ASSERT_GT(under, 1000) << "the curve encloses an area";
    // What the pixels allow: an edge of the area a column either way (the
    // pieces' ends rounded to columns), and each column's height half a row
    // (the curve's row rounded, the fill up to the row of the piece's left end).
    const double allowed = (edges + 0.5 * columns) / under;
    EXPECT_NEAR(inP / under, exact.inP / exact.all, allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PArea,
    testing::Values(AreaRow{3.5, 0.5, Alternative::TwoSided}, AreaRow{3.5, -2.0, Alternative::Less},
                    AreaRow{3.5, 1.5, Alternative::Greater}, AreaRow{17.776, -1.8608, Alternative::TwoSided},
                    AreaRow{17.776, -1.0, Alternative::Less}, AreaRow{17.776, 2.5, Alternative::Greater},
                    AreaRow{17.776, 5.5, Alternative::TwoSided}, AreaRow{300, 2.2, Alternative::TwoSided},
                    AreaRow{300, -3.3, Alternative::Less}, AreaRow{300, 0.7, Alternative::Greater}));

// Where both lie, the rejection region's hatch runs over the p area's teal,
// so the two read apart by their pattern as well as by their colours.
TEST(TTestGraph, HatchesTheRejectionRegionOverThePArea)
{
    // DF 3, two-sided at 0.2: t* = 1.638 (Boost); t = 1.9 lies beyond it.
    const CanvasPicture picture = DrawTTestGraph(Figures(3, 1.9, Alternative::TwoSided, 0.2));
    const QImage image = RenderImage(picture, 1);
    const GraphAxes& axes = picture.trace.axes;
    // The column's lowest 15 rows: the curve stands above them at every t below.
    const auto column = [&](double t) { return QRect(ColumnOf(axes, t), kOriginY - 15, 1, 15); };
    for (const double t : {-2.3, 2.3}) {
        EXPECT_GT(CountOf(image, kTeal, column(t)), 8) << "p area at " << t;
        EXPECT_GE(CountOf(image, kOrange, column(t)), 2) << "hatched at " << t;
    }
    for (const double t : {-1.75, 1.75}) {
        EXPECT_EQ(CountOf(image, kTeal, column(t)), 0) << "beyond t* only at " << t;
        EXPECT_GE(CountOf(image, kOrange, column(t)), 2) << "hatched at " << t;
    }
    EXPECT_EQ(CountOf(image, kOrange, column(1)), 0) << "neither";
    EXPECT_EQ(CountOf(image, kTeal, column(1)), 0) << "neither";
}

// The caption takes at most two lines over the plot, however long: the DF
// stands below them, above the y axis' labels; a short one takes one line.
TEST(TTestGraph, KeepsTheCaptionToTwoLines)
{
    TTestFigures figures = Figures(10, 2, Alternative::TwoSided);
    figures.caption = QString("Student's t(10) = 2.00, p = .073, 95% CI [-0.21, 4.21], d = 0.63 ").repeated(4);
    EXPECT_TRUE(
        ShowsTextAt(RenderImage(DrawTTestGraph(figures), 1), 30, 51, "Degrees of freedom = 10", 8, kWhite, kBlue));
    figures.caption = QStringLiteral("t(10) = 2.00, p = .073");
    const QImage shortCaption = RenderImage(DrawTTestGraph(figures), 1);
    EXPECT_TRUE(ShowsTextAt(shortCaption, 30, 25, "t(10) = 2.00, p = .073", 8, kWhite, kBlue));
    EXPECT_TRUE(ShowsTextAt(shortCaption, 30, 38, "Degrees of freedom = 10", 8, kWhite, kBlue));
}

// Beyond 39 the observed t cannot stand inside the axis: an arrow at the
// edge points to it, its 2-pixel shaft level with the line's top, its value
// beside the shaft, clear of a two-line caption and the DF under it.
TEST(TTestGraph, ShowsAnObservedTBeyond39AsAnArrowAtTheEdge)
{
    for (const double t : {45.0, -45.0}) {
        TTestFigures figures = Figures(300, t, Alternative::Greater);
        figures.caption = QString("Student's t(300) = 45.00, p < .001, 95% CI [4.21, 5.21], d = 5.19 ").repeated(2);
        const CanvasPicture picture = DrawTTestGraph(figures);
        const QImage image = RenderImage(picture, 1);
        const int row = RowOf(picture.trace.axes, 48);
        const int shaftStart = t > 0 ? 411 : 71;
        EXPECT_EQ(CountOf(image, kWhite, QRect(shaftStart, row, 18, 2)), 36) << "t " << t;
        EXPECT_TRUE(ShowsTextAt(image, 30, 51, "Degrees of freedom = 300", 8, kWhite, kBlue)) << "t " << t;
        const QImage label = TextSample(QStringLiteral("t = ") + QString::number(t, 'f', 4), 8, kWhite, kBlue);
        const int labelLeft = t > 0 ? 407 - label.width() : 93;  // a few pixels from the shaft's inner end
        EXPECT_TRUE(ShowsTextAt(image, labelLeft, row - 6, QStringLiteral("t = ") + QString::number(t, 'f', 4), 8,
                                kWhite, kBlue))
            << "t " << t;
        EXPECT_TRUE(picture.description.contains(QStringLiteral("t = ") + QString::number(t, 'f', 4)));
    }
    // At 39 it is a line in its column, up from the axis.
    const CanvasPicture at39 = DrawTTestGraph(Figures(300, 39, Alternative::Greater));
    const QImage image = RenderImage(at39, 1);
    EXPECT_EQ(CountOf(image, kWhite, QRect(ColumnOf(at39.trace.axes, 39), kOriginY - 100, 1, 100)), 100);
}

// Enter goes exactly to the observed t, then to the critical values; the
// trace reads Student's t at the test's DF; the sweep clicks at the observed
// t and sounds fuller over the p area.
TEST(TTestGraph, TraceMarksTheObservedTThenTheCriticalValues)
{
    const GraphTrace twoSided = DrawTTestGraph(Figures(17.776, -1.8608, Alternative::TwoSided)).trace;
    ASSERT_EQ(twoSided.marks.size(), 3U);
    EXPECT_EQ(twoSided.marks[0], -1.8608) << "the observed t itself, between the trace's stops";
    // R 4.2: qt(0.975, 17.776) = 2.102821.
    EXPECT_NEAR(twoSided.marks[1], -2.102821, 1e-6);
    EXPECT_EQ(twoSided.marks[2], -twoSided.marks[1]);
    EXPECT_EQ(twoSided.marksName, "the observed t, then the critical values");
    EXPECT_EQ(twoSided.click, -186);
    ASSERT_EQ(twoSided.filled.size(), 2U);
    EXPECT_EQ(twoSided.filled[0].from, -400);
    EXPECT_EQ(twoSided.filled[0].to, -186);
    EXPECT_EQ(twoSided.filled[1].from, 186);
    EXPECT_EQ(twoSided.filled[1].to, 400);

    const GraphTrace less = DrawTTestGraph(Figures(9, -4.0621, Alternative::Less, 0.01)).trace;
    // R 4.2: qt(0.99, 9) = 2.821438; R = 6, the trace by 0.02.
    ASSERT_EQ(less.marks.size(), 2U);
    EXPECT_EQ(less.marks[0], -4.0621);
    EXPECT_NEAR(less.marks[1], -2.821438, 1e-6);
    EXPECT_EQ(less.click, -406);
    EXPECT_EQ(less.marksName, "the observed t, then the critical value");
    const GraphTrace far = DrawTTestGraph(Figures(300, 45, Alternative::Greater)).trace;
    EXPECT_EQ(far.marks.front(), 40) << "held to the axis";
    EXPECT_TRUE(far.filled.empty()) << "the p area lies beyond the axis";
}

// At DF 1 and 2 (n 2 and 3 of one sample) the critical values lie far out:
// the axis reaches beyond them, and the picture shows each one's dotted line
// in its column, above the curve, and its value inside the plot.
struct CriticalRow {
    TTestFigures figures;
    std::vector<const char*> labels;
    const char* why;
};

void PrintTo(const CriticalRow& row, std::ostream* os)
{
    *os << row.why;
}

class CriticalValuesShown : public testing::TestWithParam<CriticalRow> {};

TEST_P(CriticalValuesShown, AsDottedLinesWithTheirValues)
{
    const CriticalRow& row = GetParam();
    const CanvasPicture picture = DrawTTestGraph(row.figures);
    const QImage image = RenderImage(picture, 1);
    const GraphAxes& axes = picture.trace.axes;
    ASSERT_EQ(picture.trace.marks.size(), row.labels.size() + 1);
    for (std::size_t k = 0; k < row.labels.size(); ++k) {
        const double critical = picture.trace.marks[k + 1];
        const int column = ColumnOf(axes, critical);
        EXPECT_GT(column, ColumnOf(axes, axes.XAxisMin)) << row.labels[k];
        EXPECT_LT(column, ColumnOf(axes, axes.XAxisMax)) << row.labels[k];
        // From the line's top down to 0.05, clear of the curve and the hatch: dotted.
        const QRect line(column, RowOf(axes, 42), 1, RowOf(axes, 5) - RowOf(axes, 42));
        EXPECT_GE(CountOf(image, kOrange, line), line.height() / 3) << row.labels[k];
        const std::optional<QPoint> label = WhereTextShows(image, row.labels[k], 8, kOrange, kBlue);
        ASSERT_TRUE(label) << row.labels[k] << " not shown";
        const int width = TextSample(row.labels[k], 8, kOrange, kBlue).width();
        // Right of the y axis, left of the plot's right edge at 460.
        EXPECT_GE(label->x(), kOriginX) << row.labels[k];
        EXPECT_LE(label->x() + width, 460) << row.labels[k];
        EXPECT_LT(label->y(), RowOf(axes, 42)) << row.labels[k] << " above its line";
        EXPECT_LE(std::abs(label->x() + width / 2 - column), width) << row.labels[k] << " beside its line";
    }
}

// R 4.2: qt(0.975, 1) = 12.70620, qt(0.975, 2) = 4.302653, qt(0.95, 1) = 6.313752, qt(0.95, 2) = 2.919986.
INSTANTIATE_TEST_SUITE_P(
    SmallestSamples, CriticalValuesShown,
    testing::Values(CriticalRow{Figures(1, 0.5, Alternative::TwoSided), {"t* = -12.706", "t* = 12.706"}, "DF 1"},
                    CriticalRow{Figures(2, -1.2, Alternative::TwoSided), {"t* = -4.303", "t* = 4.303"}, "DF 2"},
                    CriticalRow{Figures(1, 2, Alternative::Greater), {"t* = 6.314"}, "DF 1, greater"},
                    CriticalRow{Figures(2, 0.3, Alternative::Less), {"t* = -2.920"}, "DF 2, less"}));

// Beyond 39 a critical value is an orange arrow at the edge, as the observed
// t is a white one: each level with its line's top, its value beside its
// shaft, the observed t's above the critical value's where both point one way.
TEST(TTestGraph, ShowsCriticalValuesBeyond39AsArrowsAtTheEdges)
{
    // R 4.2: qt(0.995, 1) = 63.65674.
    const CanvasPicture picture = DrawTTestGraph(Figures(1, -45, Alternative::TwoSided, 0.01));
    const QImage image = RenderImage(picture, 1);
    const GraphAxes& axes = picture.trace.axes;
    ASSERT_EQ(axes.XAxisMax, 40);
    const int criticalRow = RowOf(axes, 42);
    const int observedRow = RowOf(axes, 48);
    for (const int shaftStart : {71, 411})
        EXPECT_EQ(CountOf(image, kOrange, QRect(shaftStart, criticalRow, 18, 2)), 36) << "shaft at " << shaftStart;
    EXPECT_EQ(CountOf(image, kWhite, QRect(71, observedRow, 18, 2)), 36) << "the observed t's shaft";
    EXPECT_TRUE(ShowsTextAt(image, 93, criticalRow - 6, "t* = -63.657", 8, kOrange, kBlue));
    const int rightWidth = TextSample("t* = 63.657", 8, kOrange, kBlue).width();
    EXPECT_TRUE(ShowsTextAt(image, 407 - rightWidth, criticalRow - 6, "t* = 63.657", 8, kOrange, kBlue));
    EXPECT_TRUE(ShowsTextAt(image, 93, observedRow - 6, "t = -45.0000", 8, kWhite, kBlue));
    EXPECT_EQ(picture.trace.marks, (std::vector<double>{-40, -40, 40})) << "Enter: the axis' ends";
}

// Enter's first stop is the test's own t, so that the readout there gives the
// test's own p, in each alternative: the sleep data's Welch test, from R's
// means and SDs (the test's p = 0.07939, at t = -1.86 the readout would give 7.95 %).
TEST(TTestGraph, ReadoutAtTheObservedTGivesTheTestsP)
{
    for (const Alternative alternative : {Alternative::TwoSided, Alternative::Less, Alternative::Greater}) {
        TestOptions options;
        options.alternative = alternative;
        const auto outcome = TwoSampleTest({10, 0.75, 1.7890096577591625}, {10, 2.33, 2.002248735796829}, options);
        ASSERT_TRUE(outcome.result);
        const TTest& welch = outcome.result->welch;
        const GraphTrace trace = DrawTTestGraph(Figures(welch.DF, welch.t, alternative)).trace;
        ASSERT_FALSE(trace.marks.empty());
        EXPECT_EQ(trace.marks.front(), welch.t);
        const TraceReadout readout = trace.readout(trace.DF, trace.marks.front());
        const double shown = alternative == Alternative::TwoSided ? readout.twoSided
                             : alternative == Alternative::Less   ? readout.below
                                                                  : readout.above;
        EXPECT_NEAR(shown, 100 * welch.p, 1e-12 * 100 * welch.p) << static_cast<int>(alternative);
        if (alternative == Alternative::TwoSided) {
            EXPECT_NEAR(welch.p, 0.0793941401873582, 1e-12) << "R's t.test";
            EXPECT_EQ(ReadoutLinesAt(trace, trace.marks.front())[3], "P(|X|>|t|) = 7.94 %");
        }
    }
}

// mpmath 1.3 at 40 digits, from the regularised incomplete beta function and
// the closed form of the density, or R 4.2 (pt, dt; its t.test for the sleep
// data): the tails and the density at these (DF, t).
struct ReadoutRow {
    double DF;
    double t;
    QStringList lines;
};

class FractionalDFReadout : public testing::TestWithParam<ReadoutRow> {};

TEST_P(FractionalDFReadout, MatchesAnIndependentOracleAtTheDigitsShown)
{
    const ReadoutRow& row = GetParam();
    const GraphTrace trace = DrawTTestGraph(Figures(row.DF, row.t, Alternative::TwoSided)).trace;
    EXPECT_EQ(ReadoutLinesAt(trace, row.t), row.lines) << "DF " << row.DF;
}

// The sleep data's Welch test in R: t.test(extra ~ group, data = sleep).
constexpr double kSleepDF = 17.7764735161785;
constexpr double kSleepT = -1.86081346748685;

INSTANTIATE_TEST_SUITE_P(
    Oracles, FractionalDFReadout,
    testing::Values(
        // mpmath: P(X<t) = 3.97575229 %, P(X>t) = 96.0242477 %, two-sided 7.95150458 %, f = 0.0740910099
        ReadoutRow{17.776,
                   -1.86,
                   {"t = -1.86", "P(X<t) = 3.98 %", "P(X>t) = 96.02 %", "P(|X|>|t|) = 7.95 %", "f(t) = 0.0741"}},
        // R: 3.96970701 %, 96.0302930 %, 7.93941402 % (the test's p = 0.0793941), f = 0.0739918692; at the
        // observed t itself, with its four decimals
        ReadoutRow{kSleepDF,
                   kSleepT,
                   {"t = -1.8608", "P(X<t) = 3.97 %", "P(X>t) = 96.03 %", "P(|X|>|t|) = 7.94 %", "f(t) = 0.0740"}},
        // R: at qt(0.975, DF) = 2.10281724, 97.5 %, 2.5 %, 5 %, f = 0.0488743802
        ReadoutRow{kSleepDF,
                   2.1028172415698,
                   {"t = 2.1028", "P(X<t) = 97.50 %", "P(X>t) = 2.50 %", "P(|X|>|t|) = 5.00 %", "f(t) = 0.0489"}},
        // mpmath: 97.4861764 %, 2.51382356 %, 5.02764712 %, 0.0491199196
        ReadoutRow{
            17.776, 2.10, {"t = 2.10", "P(X<t) = 97.49 %", "P(X>t) = 2.51 %", "P(|X|>|t|) = 5.03 %", "f(t) = 0.0491"}},
        // mpmath: 67.6574780 %, 32.3425220 %, 64.6850439 %, 0.318316995
        ReadoutRow{
            3.5, 0.50, {"t = 0.50", "P(X<t) = 67.7 %", "P(X>t) = 32.3 %", "P(|X|>|t|) = 64.7 %", "f(t) = 0.318"}},
        // mpmath: 97.0216611 %, 2.97833885 %, 5.95667770 %, 0.0279100292
        ReadoutRow{
            3.5, 2.75, {"t = 2.75", "P(X<t) = 97.02 %", "P(X>t) = 2.98 %", "P(|X|>|t|) = 5.96 %", "f(t) = 0.0279"}},
        // mpmath: 7.68476882e-24 %, 100 - 7.7e-24 %, 1.53695376e-23 %, 4.49824806e-25: the tiny tail with its exponent
        ReadoutRow{
            136.875,
            -12.95,
            {"t = -12.95", "P(X<t) = 7.68e-24 %", "P(X>t) = 100.0 %", "P(|X|>|t|) = 1.54e-23 %", "f(t) = 4.50e-25"}}));

TEST(TTestGraph, SweepClicksAtTheObservedTAndSoundsFullerOverThePArea)
{
    // DF 17.776, t = -1.86, two-sided: R = 4, the sweep at t after (t + 4) / 8 * 3 seconds.
    const GraphTrace trace = DrawTTestGraph(Figures(17.776, -1.8608, Alternative::TwoSided)).trace;
    const std::vector<float> sweep = CurveSound(CurvePointsOf(trace, {trace.leftEnd, trace.rightEnd, kSweep.seconds}));
    const auto secondsAt = [](double t) { return (t + 4) / 8 * kSweep.seconds; };
    const double click = StrengthAt(sweep, {secondsAt(-1.86) + 0.003, 0.006}, 3000);
    EXPECT_GT(click, 20 * StrengthAt(sweep, {secondsAt(-1.0) + 0.003, 0.006}, 3000));
    // f(-2.5) = 0.0222 and f(0) = 0.392 on the axis to 0.50: 220 * 4^(f / 0.50) Hz.
    const auto secondHarmonic = [&](double t, double pitch) {
        const SoundWindow where{secondsAt(t), 0.04};
        return StrengthAt(sweep, where, 2 * pitch) / StrengthAt(sweep, where, pitch);
    };
    EXPECT_GT(secondHarmonic(-2.5, 220 * std::pow(4, 0.0222 / 0.5)), 0.3) << "in the p area";
    EXPECT_LT(secondHarmonic(0, 220 * std::pow(4, 0.392 / 0.5)), 0.02) << "outside it";
}

// A screen reader hears the test, the p-value and what is shaded; the
// figures follow the decimal separator as the other graphs' do.
TEST(TTestGraph, DescribesTheTestThePValueAndWhatIsShaded)
{
    TTestFigures figures = Figures(17.776, -1.8608, Alternative::TwoSided);
    figures.caption = QStringLiteral("Welch's t(17.78) = −1.86, p = .079");
    const CanvasPicture picture = DrawTTestGraph(figures);
    EXPECT_EQ(picture.name, "t-test density with the p-value's area");
    EXPECT_EQ(picture.description,
              "Welch's t(17.78) = −1.86, p = .079; Degrees of freedom = 17.776; t = -1.8608; Filled: p = 0.07940 "
              "(two-sided), the area beyond the observed t; Hatched: rejection region at α = 0.05, beyond -2.103 "
              "and 2.103");
    EXPECT_EQ(picture.fileStem, "t-test-df17_776-t-1_8608");

    const ScopedDecimalSeparator comma(',');
    const CanvasPicture less = DrawTTestGraph(Figures(9, -4.0621, Alternative::Less, 0.001));
    EXPECT_TRUE(less.description.contains("Degrees of freedom = 9; t = -4,0621; Filled: p = 0,001417 (one-sided, "
                                          "less)"))
        << less.description.toStdString();
    EXPECT_TRUE(less.description.endsWith("at α = 0,001, beyond -4,297")) << less.description.toStdString();
}

}  // namespace
