/*
 * Draws power against n for a solved plan and gives the picture a trace that steps along n. The
 * two public functions differ only in the caption, the file stem and the power function they put
 * into CurveFigures; DrawCurve does the rest for both. The trace uses the machinery made for t, so
 * n stands in for t and is counted in hundredths: n = 86 is 8600. The curve's points are given by
 * the caller, while the readout calls powerAt afresh at the n it stands on.
 */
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
#include <functional>

namespace {

constexpr int kLineHeight = 13;
// Trace stops over the axis, about.
constexpr int kStops = 400;

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatHalfEven(value, decimals));
}

// Power is plotted in percent and labelled as a probability: five intervals put a tick at every
// 20, which the divisor of 100 writes as 0.2, 0.4 and so on to 1.0.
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

// Takes the power as a fraction: 0.903 and 86 give \"Power 90.3 % at n = 86\".
QString Target(double power, double n1)
{
    return QStringLiteral("Power ") + Fixed(100 * power, 1) + QStringLiteral(" % at n = ") + Fixed(n1, 0);
}

QString AlphaText(double alpha)
{
    return QStringLiteral(", α = ") + QString::number(alpha, 'g', QLocale::FloatingPointShortest);
}

// What a curve marks and reads beside its points: the plan's n and power,
// and the power at any n (group 2 at the ratio beside it).
struct CurveFigures {
    Words words;
    double n1 = 0;
    double power = 0;
    double DF = 0;
    std::function<double(double n)> powerAt;
    QString fileStem;
};

// At whole n, as the curve takes group 2 beside it.
QStringList ReadoutLines(const CurveFigures& figures, double n)
{
    // The power is computed at this n, not read off the polyline, so it holds between the curve's
    // points too.
    return {QStringLiteral("n = ") + Fixed(n, 0), QStringLiteral("power = ") + Fixed(figures.powerAt(n), 4)};
}

}  // namespace

PowerCurveAxis PowerCurveAxisOf(double lastN)
{
    // Tries 1, 2, 5, 10, 20, 50 and so on until at most ten steps reach lastN, then rounds the end
    // up to a whole step: 86 fails at 5 (17.2 steps), passes at 10 (8.6) and gives an axis to 90.
    // The loop ends only when that test passes, so lastN has to be finite.
    for (double scale = 1;; scale *= 10)
        for (const int factor : {1, 2, 5}) {
            const double step = factor * scale;
            if (lastN / step <= 10)
                return {static_cast<int>(std::ceil(lastN / step) * step), static_cast<int>(step)};
        }
}

namespace {

CanvasPicture DrawCurve(const CurveFigures& figures, const std::vector<PowerCurvePoint>& points)
{
    // The last point sets the axis, so the points have to come in rising n; without points the
    // plan's own n does.
    const PowerCurveAxis axis = PowerCurveAxisOf(points.empty() ? figures.n1 : points.back().n);
    GraphCurve curve;
    for (const PowerCurvePoint& point : points)
        curve.points.push_back({point.n, 100 * static_cast<long double>(point.power)});
    const Words& words = figures.words;
    // The two dotted lines meet at the plan's point: one runs across the whole axis at its power,
    // the other up from the axis at its n.
    GraphPicture graph{.title = QStringLiteral("Power against n"),
                       .footerLead = QStringLiteral("t-Test calculator at "),
                       .axes = Axes(axis),
                       .texts = {{{30, 25}, words.caption}},
                       .curves = {curve},
                       .lines = {{.from = {0, 100 * figures.power},
                                  .to = {static_cast<double>(axis.most), 100 * figures.power},
                                  .colour = kOrange,
                                  .style = Canvas::PenStyle::Dotted},
                                 {.from = {figures.n1, 0},
                                  .to = {figures.n1, 100 * figures.power},
                                  .colour = kOrange,
                                  .style = Canvas::PenStyle::Dotted}},
                       .labels = {}};
    graph.texts.push_back({{30, 285}, words.target, kOrange});
    const GraphAxes axes = graph.axes;
    // Whole n only: a step of a whole number of n, about kStops of them.
    const int step = 100 * std::max(1, static_cast<int>(std::lround(static_cast<double>(axis.most) / kStops)));
    // The ends are in hundredths of n and held in an int, so the axis may reach 21474836 at most.
    // With readoutLinesAt set, ReadoutLinesAt takes its lines from there and doesn't call readout.
    GraphTrace trace{.DF = figures.DF,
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
                     .readoutLinesAt = [figures](double x) { return ReadoutLines(figures, x); }};
    // On the plan's n itself, which a long axis's stops may pass over.
    trace.marks.push_back(TraceMark(trace, figures.n1));
    // Taken from the mark, already held to the axis, so the click sounds where Enter goes: a plan
    // of n = 86 clicks at 8600.
    trace.click = NearestHundredth(trace.marks.front());
    return {.size = kPictureSize,
            .draw = [graph](Canvas& canvas) { DrawGraph(canvas, graph); },
            .name = QStringLiteral("Power against n"),
            .description = Description({words.caption, words.target}),
            .fileStem = figures.fileStem,
            .trace = trace};
}

// A bound or difference as the caption writes it.
QString Shown(double value)
{
    // At most six significant digits and no trailing zeros, so 18.0 reads \"18\". Every hyphen
    // becomes a true minus sign, an exponent's as well.
    return QString::number(value, 'g', 6).replace(QLatin1Char('-'), QChar(0x2212));
}

}  // namespace

CanvasPicture DrawPowerCurveGraph(const PlanSettings& settings, const StudyPlan& plan,
                                  const std::vector<PowerCurvePoint>& points)
{
    const QString caption = DesignText(settings.design) + QStringLiteral(", ") + AlternativeText(settings.alternative) +
                            QStringLiteral(", d = ") + Fixed(plan.d, 2) + AlphaText(plan.alpha);
    // The lambda keeps copies of the settings and of the plan's d, because the trace calls it
    // after this function has returned. Group 2 follows n at the settings' ratio.
    return DrawCurve(
        {{caption, Target(plan.power, plan.n1)},
         plan.n1,
         plan.power,
         plan.DF,
         [settings, d = plan.d](double n) { return PowerAt(settings, d, n, Group2AtRatio(settings, n)).power; },
         QStringLiteral("power-curve-d") + FileNamePart(Fixed(plan.d, 2))},
        points);
}

// "two samples, equivalence within [−19.2, 19.2], Δ = −4, SD = 18, α = 0.05"
CanvasPicture DrawEquivalencePowerCurveGraph(const PlanSettings& settings, const EquivalenceEffect& effect,
                                             const EquivalencePlan& plan, const std::vector<PowerCurvePoint>& points)
{
    const QString caption = DesignText(settings.design) + QStringLiteral(", equivalence within [") +
                            Shown(effect.bounds.lower) + QStringLiteral(", ") + Shown(effect.bounds.upper) +
                            QStringLiteral("], Δ = ") + Shown(effect.expected) + QStringLiteral(", SD = ") +
                            Shown(effect.SD) + AlphaText(settings.alpha);
    // The power and DF come from plan.at, the result at the plan's n, and α from the settings. The
    // file stem carries no figures, so each equivalence plan suggests the same one.
    return DrawCurve({{caption, Target(plan.at.power, plan.n1)},
                      plan.n1,
                      plan.at.power,
                      plan.at.DF,
                      [settings, effect](double n) {
                          return EquivalencePowerAt(settings, effect, n, Group2AtRatio(settings, n)).power;
                      },
                      QStringLiteral("power-curve-equivalence")},
                     points);
}
