// The pictures of a study's plan: α's area under the null's curve and β's
// under the alternative's against the exact probabilities, as far as the
// pixels allow; the power curve's trace reading whole n and the power there,
// also where n runs to hundreds of thousands.

#include "calc/student_t.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_trace.h"
#include "graphs/drawing/hypotheses_graph.h"
#include "graphs/drawing/power_curve_graph.h"
#include "stats/noncentral_t.h"
#include "stats/power.h"
#include "stats/power_curve.h"
#include "tests/graphs/drawing/picture_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct PlanRow {
    const char* why;
    StudyDesign design;
    Alternative alternative;
    double d;
    double n;
};

void PrintTo(const PlanRow& row, std::ostream* os)
{
    *os << row.why;
}

std::pair<PlanSettings, StudyPlan> Solved(const PlanRow& row)
{
    const PlanSettings settings{.design = row.design, .alternative = row.alternative};
    const PlanOutcome outcome = SolvePower(settings, row.d, row.n);
    EXPECT_TRUE(outcome.plan.has_value());
    return {settings, outcome.plan.value_or(StudyPlan{})};
}

// The probability in 1x pixels: a unit of t across the axis' columns times a
// unit of density up its rows (the y axis holds 0.5 in hundredths).
double PixelsPerProbability(const GraphAxes& axes)
{
    return static_cast<double>(axes.XAxisLength) / (axes.XAxisMax - axes.XAxisMin) * axes.YAxisLength /
           (axes.YAxisMax - axes.YAxisMin) * 100;
}

struct Span {
    double from;
    double to;
};

// Within the axis: where H0 rejects, and where H1 falls short of rejection.
std::vector<Span> Rejected(const StudyPlan& plan, Alternative alternative)
{
    const double c = std::abs(plan.criticalT);
    switch (alternative) {
    case Alternative::Less:
        return {{-kInfinity, plan.criticalT}};
    case Alternative::Greater:
        return {{plan.criticalT, kInfinity}};
    case Alternative::TwoSided:
        break;
    }
    return {{-kInfinity, -c}, {c, kInfinity}};
}

Span Missed(const StudyPlan& plan, Alternative alternative)
{
    const double c = std::abs(plan.criticalT);
    switch (alternative) {
    case Alternative::Less:
        return {plan.criticalT, kInfinity};
    case Alternative::Greater:
        return {-kInfinity, plan.criticalT};
    case Alternative::TwoSided:
        break;
    }
    return {-c, c};
}

class PlanAreas : public testing::TestWithParam<PlanRow> {};

// α: the teal pixels under the null's curve hold its probability over the
// axis, give or take each filled column's rounded half row, a row where the
// alternative's curve crosses the fill, and the columns at the area's edges.
TEST_P(PlanAreas, AlphaIsTheTealUnderTheNullsCurve)
{
    const auto [settings, plan] = Solved(GetParam());
    const CanvasPicture picture = DrawHypothesesGraph(settings, plan);
    const QImage image = RenderImage(picture, 1);
    const GraphAxes& axes = picture.trace.axes;
    double exact = 0;
    for (const auto [from, to] : Rejected(plan, settings.alternative)) {
        const double left = std::max<double>(from, axes.XAxisMin);
        const double right = std::min<double>(to, axes.XAxisMax);
        if (left < right)
            exact += StudentLowerTail(plan.DF, right) - StudentLowerTail(plan.DF, left);
    }
    int teal = 0;
    int columns = 0;
    int tallest = 0;
    for (int column = ColumnOf(axes, axes.XAxisMin); column <= ColumnOf(axes, axes.XAxisMax); ++column) {
        const int here = CountOf(image, kTeal, QRect(column, kOriginY - axes.YAxisLength, 1, axes.YAxisLength));
        teal += here;
        columns += here > 0 ? 1 : 0;
        tallest = std::max(tallest, here);
    }
    const double expected = exact * PixelsPerProbability(axes);
    ASSERT_GT(expected, 20) << "an area to measure";
    EXPECT_NEAR(teal, expected, 1.5 * columns + 4.0 * tallest);
}

// β: hatched under the alternative's curve between the critical values, and
// the curve the trace reads encloses β's probability over those columns.
TEST_P(PlanAreas, BetaIsHatchedUnderTheAlternativesCurve)
{
    const auto [settings, plan] = Solved(GetParam());
    const CanvasPicture picture = DrawHypothesesGraph(settings, plan);
    const QImage image = RenderImage(picture, 1);
    const GraphTrace& trace = picture.trace;
    const GraphAxes& axes = trace.axes;
    const Span missed = Missed(plan, settings.alternative);
    const double left = std::max<double>(missed.from, axes.XAxisMin);
    const double right = std::min<double>(missed.to, axes.XAxisMax);
    // Two columns at each edge left out, where the hatch meets the critical line.
    const int first = ColumnOf(axes, left) + 2;
    const int last = ColumnOf(axes, right) - 2;
    const auto lower = [&](double t) { return NoncentralTTails(plan.DF, plan.noncentrality, t).lower; };
    const double exact =
        lower(static_cast<double>(XAt(axes, last + 0.5))) - lower(static_cast<double>(XAt(axes, first - 0.5)));
    double under = 0;
    int columns = 0;
    for (int column = first; column <= last; ++column) {
        const double curveRow = trace.pointAt(TraceT(HundredthsAt(trace, column + 0.5))).y();
        const double height = kOriginY - curveRow;
        under += height;
        ++columns;
        if (height >= 12) {
            const QRect below(column, static_cast<int>(curveRow) + 1, 1, static_cast<int>(height) - 2);
            EXPECT_GT(CountOf(image, kOrange, below), 0) << "hatched at column " << column;
        }
    }
    const double expected = exact * PixelsPerProbability(axes);
    ASSERT_GT(expected, 20) << "an area to measure";
    // Each column's height read at its centre, within half a row of its area.
    EXPECT_NEAR(under, expected, 0.5 * columns);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlanAreas,
    testing::Values(PlanRow{"two groups, two-sided, n 86", StudyDesign::TwoSample, Alternative::TwoSided, 0.5, 86},
                    PlanRow{"pairs, greater, n 20", StudyDesign::Paired, Alternative::Greater, 0.5, 20},
                    PlanRow{"one sample, less, n 10", StudyDesign::OneSample, Alternative::Less, -0.8, 10},
                    PlanRow{"one sample, two-sided, n 4 (DF 3)", StudyDesign::OneSample, Alternative::TwoSided, 1.5,
                            4}));

struct CurveRow {
    double d;
    double power;
};

class PowerCurveTrace : public testing::TestWithParam<CurveRow> {};

// Enter's mark stands on the plan's n, also where the trace's stops pass
// over it (d = 0.01: n about 210,000), and reads its power, as the plan has it.
TEST_P(PowerCurveTrace, ReadsThePlansNAndPowerAtItsMark)
{
    const PlanSettings settings;
    const PlanOutcome outcome = SolveSampleSize(settings, GetParam().d, GetParam().power);
    ASSERT_TRUE(outcome.plan);
    const StudyPlan& plan = *outcome.plan;
    const CanvasPicture picture = DrawPowerCurveGraph(settings, plan, PowerCurve(settings, plan));
    const GraphTrace& trace = picture.trace;
    ASSERT_EQ(trace.marks.size(), 1U);
    const QStringList lines = ReadoutLinesAt(trace, trace.marks.front());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("n = %1").arg(plan.n1, 0, 'f', 0));
    EXPECT_EQ(lines[1], QStringLiteral("power = %1").arg(plan.power, 0, 'f', 4));
    EXPECT_EQ(trace.step % 100, 0) << "whole n only";
    EXPECT_LE((trace.rightEnd - trace.leftEnd) / trace.step, 800) << "a key's move shows";
    // The pointer over the mark's column finds it.
    EXPECT_NEAR(HundredthsAt(trace, ColumnOf(trace.axes, plan.n1) + 0.5), 100 * trace.marks.front(), trace.step);
}

INSTANTIATE_TEST_SUITE_P(Plans, PowerCurveTrace,
                         testing::Values(CurveRow{0.5, 0.9}, CurveRow{1, 0.8}, CurveRow{0.01, 0.9}));

}  // namespace
