#include "graphs/drawing/power_curve_graph.h"

#include "calc/number_format.h"
#include "graphs/drawing/alternative_text.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_picture.h"
#include "graphs/drawing/graph_trace.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLineHeight = 13;
// Trace stops over the axis, about.
constexpr int kStops = 400;

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatHalfEven(value, decimals));
}

GraphAxes Axes(PowerCurveAxis axis)
{
    return {.XAxisMin = 0,
            .XAxisMax = axis.most,
            .YAxisMin = 0,
            .YAxisMax = 100,
            .XTickStep = axis.tickStep,
            .YIntervals = 5,
            .XAxisLength = 360,
            .YAxisLength = 190,
            .XDecimals = 0,
            .YDecimals = 1,
            .YLabelDivisor = 100};
}

QString DesignText(StudyDesign design)
{
    switch (design) {
    case StudyDesign::OneSample:
        return QStringLiteral("one sample");
    case StudyDesign::Paired:
        return QStringLiteral("paired");
    case StudyDesign::TwoSample:
        break;
    }
    return QStringLiteral("two samples");
}

struct Words {
    QString caption;  // "two samples, two-sided, d = 0.50, α = 0.05"
    QString target;   // "power 90.3 % at n = 86"
};

Words WordsOf(const PlanSettings& settings, const StudyPlan& plan)
{
    return {DesignText(settings.design) + QStringLiteral(", ") + AlternativeText(settings.alternative) +
                QStringLiteral(", d = ") + Fixed(plan.d, 2) + QStringLiteral(", α = ") +
                QString::number(plan.alpha, 'g', QLocale::FloatingPointShortest),
            QStringLiteral("Power ") + Fixed(100 * plan.power, 1) + QStringLiteral(" % at n = ") + Fixed(plan.n1, 0)};
}

// At whole n, as the curve takes group 2 beside it.
QStringList ReadoutLines(const PlanSettings& settings, double d, double n)
{
    const double power = PowerAt(settings, d, n, Group2AtRatio(settings, n)).power;
    return {QStringLiteral("n = ") + Fixed(n, 0), QStringLiteral("power = ") + Fixed(power, 4)};
}

}  // namespace

PowerCurveAxis PowerCurveAxisOf(double lastN)
{
    for (double scale = 1;; scale *= 10)
        for (const int factor : {1, 2, 5}) {
            const double step = factor * scale;
            if (lastN / step <= 10)
                return {static_cast<int>(std::ceil(lastN / step) * step), static_cast<int>(step)};
        }
}

CanvasPicture DrawPowerCurveGraph(const PlanSettings& settings, const StudyPlan& plan,
                                  const std::vector<PowerCurvePoint>& points)
{
    const PowerCurveAxis axis = PowerCurveAxisOf(points.empty() ? plan.n1 : points.back().n);
    GraphCurve curve;
    for (const PowerCurvePoint& point : points)
        curve.points.push_back({point.n, 100 * static_cast<long double>(point.power)});
    const Words words = WordsOf(settings, plan);
    GraphPicture graph{.title = QStringLiteral("Power against n"),
                       .footerLead = QStringLiteral("t-Test calculator at "),
                       .axes = Axes(axis),
                       .texts = {{{30, 25}, words.caption}},
                       .curves = {curve},
                       .lines = {{.from = {0, 100 * plan.power},
                                  .to = {static_cast<double>(axis.most), 100 * plan.power},
                                  .colour = kOrange,
                                  .style = Canvas::PenStyle::Dotted},
                                 {.from = {plan.n1, 0},
                                  .to = {plan.n1, 100 * plan.power},
                                  .colour = kOrange,
                                  .style = Canvas::PenStyle::Dotted}},
                       .labels = {}};
    graph.texts.push_back({{30, 285}, words.target, kOrange});
    const GraphAxes axes = graph.axes;
    // Whole n only: a step of a whole number of n, about kStops of them.
    const int step = 100 * std::max(1, static_cast<int>(std::lround(static_cast<double>(axis.most) / kStops)));
    GraphTrace trace{.DF = plan.DF,
                     .readout = StudentReadoutAt,
                     .readsDensity = false,
                     .leftEnd = 0,
                     .rightEnd = 100 * axis.most,
                     .step = step,
                     .marks = {},
                     .marksName = QStringLiteral("the plan's n"),
                     .click = std::nullopt,
                     .filled = {},
                     .axes = axes,
                     .pointAt = [axes, curve](double x) { return CurveAt(axes, curve, x); },
                     .readoutLinesAt = [settings, d = plan.d](double x) { return ReadoutLines(settings, d, x); }};
    // On the plan's n itself, which a long axis's stops may pass over.
    trace.marks.push_back(TraceMark(trace, plan.n1));
    trace.click = NearestHundredth(trace.marks.front());
    return {.size = kPictureSize,
            .draw = [graph](Canvas& canvas) { DrawGraph(canvas, graph); },
            .name = QStringLiteral("Power against n"),
            .description = Description({words.caption, words.target}),
            .fileStem = QStringLiteral("power-curve-d") + FileNamePart(Fixed(plan.d, 2)),
            .trace = trace};
}
