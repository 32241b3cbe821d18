/*
 * Turns a solved StudyPlan into a picture of two t distributions and the trace that reads it.
 * HypothesesRangeOf picks the x range first, because the sampling, the axes, the trace's ends and
 * the heard regions are laid out on it. Graph then builds the curves, lines and labels, with
 * CriticalValues and RegionsOf deciding where the null hypothesis rejects. DrawHypothesesGraph
 * hands out closures that hold their own copies of the graph, the curve and the plan, so the
 * picture can be drawn and traced after the call has returned.
 */
#include "graphs/drawing/hypotheses_graph.h"

#include "calc/number_format.h"
#include "calc/student_t.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_picture.h"
#include "graphs/drawing/graph_trace.h"
#include "stats/noncentral_t.h"

#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The centre's limit plus the 4 units HypothesesRangeOf adds beside it make this limit (36 + 4 =
// 40), so the two change together.
constexpr int kMostRange = 40;
constexpr double kMostCentre = 36;
// The same number of pieces at any range: from -4 to 8 each is 12 / 400 = 0.03 wide.
constexpr int kPieces = 400;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kLineHeight = 13;
// In hundredths of a density, a little below the y axis's top of 50, which leaves room for the t*
// labels above the lines.
constexpr double kCriticalTop = 44;

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatHalfEven(value, decimals));
}

// The critical values, left to right: rejection lies beyond them.
std::vector<double> CriticalValues(const StudyPlan& plan, Alternative alternative)
{
    if (alternative == Alternative::TwoSided)
        return {-std::abs(plan.criticalT), std::abs(plan.criticalT)};
    return {plan.criticalT};
}

// Where the null hypothesis rejects (α under its curve) and where the
// alternative's t falls short (β under its curve).
struct Regions {
    std::vector<std::pair<double, double>> rejected;
    std::pair<double, double> missed;
};

Regions RegionsOf(const StudyPlan& plan, Alternative alternative)
{
    // The rejected and missed stretches meet at the critical values without overlapping, and
    // DrawCurve fills a piece only if its left end lies strictly inside a stretch, so no piece is
    // filled under both curves. One-sided, c is used with the sign it has; two-sided, only its
    // size counts.
    const double c = plan.criticalT;
    switch (alternative) {
    case Alternative::Less:
        return {{{-kInfinity, c}}, {c, kInfinity}};
    case Alternative::Greater:
        return {{{c, kInfinity}}, {-kInfinity, c}};
    case Alternative::TwoSided:
        break;
    }
    return {{{-kInfinity, -std::abs(c)}, {std::abs(c), kInfinity}}, {-std::abs(c), std::abs(c)}};
}

// The division is of whole numbers, so a span may run slightly past ten steps: 8 gives 1, 21 gives
// 2 (21 / 2 is 10), 80 gives 10.
int TickStep(int span)
{
    for (const int step : {1, 2, 5, 10})
        if (span / step <= 10)
            return step;
    return 20;
}

// The y axis counts hundredths of a density: five intervals put a tick at every 10, which the
// divisor of 100 labels 0.10, 0.20 and so on to 0.50. Both curves are multiplied by 100 to match.
GraphAxes Axes(HypothesesRange range)
{
    return {.XAxisMin = range.from,
            .XAxisMax = range.to,
            .YAxisMin = 0,
            .YAxisMax = 50,
            .XTickStep = TickStep(range.to - range.from),
            .YIntervals = 5,
            .XAxisLength = 360,
            .YAxisLength = 190,
            .XDecimals = 0,
            .YDecimals = 2,
            .YLabelDivisor = 100};
}

// The central t's density in hundredths.
GraphCurve NullCurve(const StudyPlan& plan, HypothesesRange range, Alternative alternative)
{
    GraphCurve curve = SampledCurve(range.from, range.to, kPieces, [&plan](double x) {
        return 100 * static_cast<long double>(StudentDensity(plan.DF, x));
    });
    for (const auto& [from, to] : RegionsOf(plan, alternative).rejected)
        curve.areas.push_back({.from = from, .to = to, .colour = kTeal});
    return curve;
}

// The noncentral t's probability between two t, from the smaller tails.
double Between(const StudyPlan& plan, double from, double to)
{
    // Right of the noncentrality the lower tails come close to 1, and their difference would lose
    // its digits; the upper tails are small there and keep them. Left of it the same holds the
    // other way round.
    const NoncentralTails a = NoncentralTTails(plan.DF, plan.noncentrality, from);
    const NoncentralTails b = NoncentralTTails(plan.DF, plan.noncentrality, to);
    return from >= plan.noncentrality ? a.upper - b.upper : b.lower - a.lower;
}

// The noncentral t in hundredths: at each point, its probability over a
// piece's width about it divided by that width (the statistics give its
// tails, not its density), so that the area under the drawn curve is the
// probability itself.
GraphCurve AlternativeCurve(const StudyPlan& plan, HypothesesRange range, Alternative alternative)
{
    // Equal to the spacing of the samples, so the stretches x - width / 2 to x + width / 2 join
    // without gap or overlap: at 0.03 the sample at 1.00 takes in 0.985 to 1.015.
    const double width = static_cast<double>(range.to - range.from) / kPieces;
    GraphCurve curve = SampledCurve(range.from, range.to, kPieces, [&plan, width](double x) {
        return 100 * static_cast<long double>(Between(plan, x - width / 2, x + width / 2) / width);
    });
    const auto [from, to] = RegionsOf(plan, alternative).missed;
    curve.areas.push_back({.from = from, .to = to, .colour = kOrange, .style = Canvas::BrushStyle::Hatched});
    return curve;
}

QString Sizes(const PlanSettings& settings, const StudyPlan& plan)
{
    const QString n1 = Fixed(plan.n1, 0);
    switch (settings.design) {
    case StudyDesign::OneSample:
        return QStringLiteral("n = ") + n1;
    case StudyDesign::Paired:
        return QStringLiteral("n = ") + n1 + QStringLiteral(" pairs");
    case StudyDesign::TwoSample:
        break;
    }
    // Equal groups share one figure, \"n = 86 per group\"; unequal ones show both, \"n = 40 and
    // 80\".
    if (plan.n1 == plan.n2)
        return QStringLiteral("n = ") + n1 + QStringLiteral(" per group");
    return QStringLiteral("n = ") + n1 + QStringLiteral(" and ") + Fixed(plan.n2, 0);
}

// The texts of the picture and of its description.
struct Words {
    QString caption;  // "n = 86 per group, d = 0.50, α = 0.05, power = 90.3 %"
    QString df;       // "DF = 170, noncentrality = 3.279"
    QString alpha;    // "Filled: α = 0.05 under H0"
    QString beta;     // "Hatched: β = 0.0968 under H1"
};

Words WordsOf(const PlanSettings& settings, const StudyPlan& plan)
{
    // The shortest digits that read back as the same double, so 0.05 stays \"0.05\" with no
    // rounding tail.
    const QString alpha = QString::number(plan.alpha, 'g', QLocale::FloatingPointShortest);
    // A whole DF is written without decimals, a fractional one with three. β is the rest of the
    // power: 0.9032 leaves 0.0968.
    return {Sizes(settings, plan) + QStringLiteral(", d = ") + Fixed(plan.d, 2) + QStringLiteral(", α = ") + alpha +
                QStringLiteral(", power = ") + Fixed(100 * plan.power, 1) + QStringLiteral(" %"),
            QStringLiteral("DF = ") + (plan.DF == std::floor(plan.DF) ? Fixed(plan.DF, 0) : Fixed(plan.DF, 3)) +
                QStringLiteral(", noncentrality = ") + Fixed(plan.noncentrality, 3),
            QStringLiteral("Filled: α = ") + alpha + QStringLiteral(" under H0"),
            QStringLiteral("Hatched: β = ") + QString::fromStdString(FormatSignificant(1 - plan.power, 3)) +
                QStringLiteral(" under H1")};
}

// A label centred over x at a height, kept inside the plot.
GraphText LabelAt(const Canvas& canvas, const GraphAxes& axes, double x, double top, const QString& text, QColor colour)
{
    const int width = canvas.textWidth(text);
    // At -4 to 8, t = 1.974 is at column 249, so a text 60 pixels wide starts at 219. The bounds
    // are 72 and 430 - width, and std::clamp needs them in order, so a text may be at most 358
    // pixels wide.
    const int left = std::clamp(ColumnOf(axes, x) - width / 2, kOriginX + 2, kOriginX + axes.XAxisLength - width);
    return {{left, RowOf(axes, top) - kLineHeight - 1}, text, colour};
}

// Laid out with the 1x picture's text measures, which every device keeps.
GraphPicture Graph(const PlanSettings& settings, const StudyPlan& plan, HypothesesRange range)
{
    // Nothing is drawn here; the canvas only measures text, for which one pixel is enough.
    QImage scratch(1, 1, QImage::Format_RGB32);
    const Canvas canvas(scratch);
    const Words words = WordsOf(settings, plan);
    // The alternative's curve has to stay first, since DrawHypothesesGraph takes curves.front() as
    // the one its trace follows.
    GraphPicture graph{
        .title = QStringLiteral("Power: the null and the alternative distribution of t"),
        .footerLead = QStringLiteral("t-Test calculator at "),
        .axes = Axes(range),
        .texts = {{{30, 25}, words.caption}, {{30, 25 + kLineHeight}, words.df}},
        .curves = {AlternativeCurve(plan, range, settings.alternative), NullCurve(plan, range, settings.alternative)},
        .lines = {},
        .labels = {}};
    graph.texts.push_back({{30, 285}, words.alpha, kWhite});
    // Aligned to the right, ending 4 pixels inside the plot's edge at 460, in the orange of the
    // hatching it explains.
    graph.texts.push_back({{456 - canvas.textWidth(words.beta), 285}, words.beta, kOrange});
    for (const double value : CriticalValues(plan, settings.alternative)) {
        graph.lines.push_back(
            {.from = {value, 0}, .to = {value, kCriticalTop}, .colour = kOrange, .style = Canvas::PenStyle::Dotted});
        graph.labels.push_back(
            LabelAt(canvas, graph.axes, value, kCriticalTop, QStringLiteral("t* = ") + Fixed(value, 3), kOrange));
    }
    // Each curve named over its peak (the alternative's where it lies on the axis).
    const double alternativeCentre = std::clamp<double>(plan.noncentrality, range.from, range.to);
    // The two names stand at different heights, 42 and 36, about 23 pixels apart, so they stay
    // legible when the noncentrality is near 0 and both are centred on the same column.
    graph.labels.push_back(LabelAt(canvas, graph.axes, 0, 42, QStringLiteral("H0"), kWhite));
    graph.labels.push_back(LabelAt(canvas, graph.axes, alternativeCentre, 36, QStringLiteral("H1"), kWhite));
    return graph;
}

QString Percent(double probability)
{
    return QString::fromStdString(FormatFigure(static_cast<long double>(100 * probability), 4)) + QStringLiteral(" %");
}

// Both hypotheses' tails at t: where H0 would reject and H1 would miss.
QStringList ReadoutLines(const StudyPlan& plan, double t)
{
    // One call gives both of H1's tails, while H0's come from a function each, not as 1 minus the
    // other.
    const NoncentralTails alternative = NoncentralTTails(plan.DF, plan.noncentrality, t);
    return {QStringLiteral("t = ") + Fixed(t, 2),
            QStringLiteral("H0: P(T<t) = ") + Percent(StudentLowerTail(plan.DF, t)),
            QStringLiteral("H0: P(T>t) = ") + Percent(StudentUpperTail(plan.DF, t)),
            QStringLiteral("H1: P(T<t) = ") + Percent(alternative.lower),
            QStringLiteral("H1: P(T>t) = ") + Percent(alternative.upper)};
}

// The rejection regions in hundredths, as the trace counts. The infinite ends are cut to the axis
// before rounding, since infinity has no integer value: from 1.974 up, on an axis to 8, becomes
// 197 to 800.
std::vector<TraceInterval> HeardRegions(const StudyPlan& plan, Alternative alternative, HypothesesRange range)
{
    std::vector<TraceInterval> heard;
    for (const auto& [from, to] : RegionsOf(plan, alternative).rejected) {
        const double left = std::max<double>(from, range.from);
        const double right = std::min<double>(to, range.to);
        // A region wholly off the axis is left out: with a critical value of 63.7 the left end
        // lies beyond the right end of 40.
        if (left < right)
            heard.push_back({static_cast<int>(std::lround(left * 100)), static_cast<int>(std::lround(right * 100))});
    }
    return heard;
}

}  // namespace

HypothesesRange HypothesesRangeOf(const StudyPlan& plan, Alternative alternative)
{
    // With a noncentrality of 3.279 and critical values of ±1.974, the centre asks for -0.721 to
    // 7.279 and the critical values for -2.974 to 2.974; the least range of -4 to 4 then grows to
    // -4 to 8.
    const double centre = std::clamp(plan.noncentrality, -kMostCentre, kMostCentre);
    double from = std::min(-4.0, centre - 4);
    double to = std::max(4.0, centre + 4);
    for (const double value : CriticalValues(plan, alternative)) {
        from = std::min(from, value - 1);
        to = std::max(to, value + 1);
    }
    // Rounded outwards first, so the whole-number ends still hold all that was asked for, then cut
    // to ±40.
    return {static_cast<int>(std::max<double>(-kMostRange, std::floor(from))),
            static_cast<int>(std::min<double>(kMostRange, std::ceil(to)))};
}

CanvasPicture DrawHypothesesGraph(const PlanSettings& settings, const StudyPlan& plan)
{
    const HypothesesRange range = HypothesesRangeOf(plan, settings.alternative);
    const GraphPicture graph = Graph(settings, plan, range);
    const GraphAxes axes = graph.axes;
    // A reference into graph, but the trace's pointAt captures it by value and so keeps its own
    // curve.
    const GraphCurve& alternative = graph.curves.front();
    // In hundredths of t, growing with the range: 1 at a span of 8 or 12, 10 at a span of 80,
    // where a stop is 0.1 wide.
    const int step = std::max(1, (range.to - range.from) / 8);
    GraphTrace trace{.DF = plan.DF,
                     .readout = StudentReadoutAt,
                     .readsDensity = false,
                     .leftEnd = 100 * range.from,
                     .rightEnd = 100 * range.to,
                     .step = step,
                     .marks = {},
                     .marksName = QStringLiteral("the critical values"),
                     .click = std::nullopt,
                     .filled = HeardRegions(plan, settings.alternative, range),
                     .axes = axes,
                     .pointAt = [axes, alternative](double x) { return CurveAt(axes, alternative, x); },
                     .readoutLinesAt = [plan](double x) { return ReadoutLines(plan, x); }};
    // Each mark is moved to its nearest stop, while the dotted line keeps the exact value: 1.974
    // is marked at 1.97 with a step of 1 and at 2.00 with a step of 10. This runs after the trace
    // is built because TraceStop reads its ends and step.
    for (const double value : CriticalValues(plan, settings.alternative))
        trace.marks.push_back(TraceT(TraceStop(trace, value)));
    const Words words = WordsOf(settings, plan);
    return {.size = kPictureSize,
            .draw = [graph](Canvas& canvas) { DrawGraph(canvas, graph); },
            .name = QStringLiteral("Power: the null and the alternative distribution of t"),
            .description = Description({words.caption, words.df, words.alpha + QStringLiteral(", beyond t*"),
                                        words.beta + QStringLiteral(", short of t*")}),
            .fileStem = QStringLiteral("power-n") + FileNamePart(Fixed(plan.n1, 0)) + QStringLiteral("-d") +
                        FileNamePart(Fixed(plan.d, 2)),
            .trace = trace};
}
