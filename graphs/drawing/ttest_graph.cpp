#include "graphs/drawing/ttest_graph.h"

#include "calc/number_format.h"
#include "calc/student_t.h"
#include "graphs/drawing/alternative_text.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/drawing/graph_picture.h"
#include "graphs/drawing/graph_trace.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMostRange = 40;
// From here on, the observed t or a critical value is shown as an arrow at the edge of the axis.
constexpr double kArrowFrom = 39;
constexpr int kPieces = 800;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Where texts and lines stand, in 1x pixels.
constexpr int kCaptionWidth = 420;
constexpr int kLineHeight = 13;
constexpr int kLabelLeftmost = kOriginX + 2;  // right of the y axis' labels
constexpr int kLabelRightmost = 456;
// The tops of the marked lines, in hundredths of a density: the observed t's
// label above the critical values' labels.
constexpr double kObservedTop = 48;
constexpr double kCriticalTop = 42;

// A tail or an area of the picture: from one t to another.
struct Span {
    double from;
    double to;
};

std::string Fixed(double value, int decimals)
{
    return FormatHalfEven(value, decimals);
}

QString DFText(double DF)
{
    return QString::fromStdString(DF == std::floor(DF) ? Fixed(DF, 0) : Fixed(DF, 3));
}

// α as it is set, with no trailing zero: 0.05, 0.001, 0.025.
QString AlphaText(double alpha)
{
    int decimals = 1;
    while (decimals < 6 && std::abs(std::round(alpha * std::pow(10, decimals)) - alpha * std::pow(10, decimals)) > 1e-9)
        ++decimals;
    return QString::fromStdString(Fixed(alpha, decimals));
}

// The tails beyond `t` that the alternative counts.
std::vector<Span> Tails(Alternative alternative, double t)
{
    switch (alternative) {
    case Alternative::Less:
        return {{-kInfinity, t}};
    case Alternative::Greater:
        return {{t, kInfinity}};
    case Alternative::TwoSided:
        break;
    }
    return {{-kInfinity, -std::abs(t)}, {std::abs(t), kInfinity}};
}

double PValue(const TTestFigures& figures)
{
    switch (figures.alternative) {
    case Alternative::Less:
        return StudentLowerTail(figures.DF, figures.t);
    case Alternative::Greater:
        return StudentUpperTail(figures.DF, figures.t);
    case Alternative::TwoSided:
        break;
    }
    return std::min(1.0, 2 * StudentUpperTail(figures.DF, std::abs(figures.t)));
}

// The critical values, left to right: the rejection region lies beyond them.
std::vector<double> CriticalValues(const TTestFigures& figures)
{
    switch (figures.alternative) {
    case Alternative::Less:
        return {-StudentUpperQuantile(figures.DF, figures.alpha)};
    case Alternative::Greater:
        return {StudentUpperQuantile(figures.DF, figures.alpha)};
    case Alternative::TwoSided:
        break;
    }
    const double critical = StudentUpperQuantile(figures.DF, figures.alpha / 2);
    return {-critical, critical};
}

GraphAxes Axes(int range)
{
    return {.XAxisMin = -range,
            .XAxisMax = range,
            .YAxisMin = 0,
            .YAxisMax = 50,
            .XTickStep = TTestTickStep(range),
            .YIntervals = 5,
            .XAxisLength = 360,
            .YAxisLength = 190,
            .XDecimals = 0,
            .YDecimals = 2,
            .YLabelDivisor = 100};
}

// The density in hundredths over -R..R, in pieces about a trace step wide.
GraphCurve Curve(const TTestFigures& figures, int range)
{
    GraphCurve curve = SampledCurve(-range, range, kPieces, [&figures](double x) {
        return 100 * static_cast<long double>(StudentDensity(figures.DF, x));
    });
    for (const Span& tail : Tails(figures.alternative, figures.t))
        curve.areas.push_back({.from = tail.from, .to = tail.to, .colour = kTeal});
    const std::vector<double> critical = CriticalValues(figures);
    if (figures.alternative != Alternative::Greater)
        curve.areas.push_back(
            {.from = -kInfinity, .to = critical.front(), .colour = kOrange, .style = Canvas::BrushStyle::Hatched});
    if (figures.alternative != Alternative::Less)
        curve.areas.push_back(
            {.from = critical.back(), .to = kInfinity, .colour = kOrange, .style = Canvas::BrushStyle::Hatched});
    return curve;
}

// The caption in at most two lines that fit across the plot, broken between
// words; what does not fit ends the second line as "…" (a screen reader
// hears it whole, in the description).
QStringList CaptionLines(const QString& caption, const Canvas& canvas)
{
    constexpr qsizetype kMostLines = 2;
    const QString ellipsis = QStringLiteral(" …");
    QStringList lines;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && canvas.textWidth(longer) <= kCaptionWidth) {
            lines.last() = longer;
        } else if (lines.size() < kMostLines) {
            lines.append(word);
        } else {
            while (canvas.textWidth(lines.last() + ellipsis) > kCaptionWidth && lines.last().contains(u' '))
                lines.last().truncate(lines.last().lastIndexOf(u' '));
            lines.last() += ellipsis;
            break;
        }
    }
    return lines;
}

// Where a label stands beside the top of its line: centred over it, or
// wholly on the side away from 0, so that the two critical values' labels
// never meet.
enum class Beside { Centred, AwayFromZero };

// Kept right of the y axis' labels and inside the plot.
GraphText LabelAt(const Canvas& canvas, const GraphAxes& axes, GraphPoint top, const QString& text, QColor colour,
                  Beside beside)
{
    const int width = canvas.textWidth(text);
    const int column = ColumnOf(axes, top.x);
    int left = column - width / 2;
    if (beside == Beside::AwayFromZero)
        left = top.x < 0 ? column - 3 - width : column + 3;
    return {{std::clamp(left, kLabelLeftmost, kLabelRightmost - width), RowOf(axes, top.y) - kLineHeight - 1},
            text,
            colour};
}

// A value beyond 39 as an arrow at the edge of the axis that it lies beyond,
// pointing to it: its shaft 20 pixels long at the height `top` of the value's
// line, its head 6, in 2-pixel lines.
void AddArrow(GraphPicture& graph, const Canvas& canvas, double value, double top, const QString& text, QColor colour)
{
    const GraphAxes& axes = graph.axes;
    const double edge = value > 0 ? axes.XAxisMax : axes.XAxisMin;
    const double back = (value > 0 ? -1.0 : 1.0) * (axes.XAxisMax - axes.XAxisMin) / axes.XAxisLength;
    const double rise = 6.0 * (axes.YAxisMax - axes.YAxisMin) / axes.YAxisLength;
    const GraphPoint tip{edge, top};
    for (const GraphPoint from : {GraphPoint{edge + 20 * back, top}, GraphPoint{edge + 6 * back, top + rise},
                                  GraphPoint{edge + 6 * back, top - rise}})
        graph.lines.push_back({.from = from, .to = tip, .colour = colour, .width = 2});
    // Level with the shaft, on its side toward the middle: above the arrow,
    // the label would meet the caption's second line and the DF under it.
    const int width = canvas.textWidth(text);
    const int shaftStart = ColumnOf(axes, edge + 20 * back);
    graph.labels.push_back(
        {{value > 0 ? shaftStart - 3 - width : shaftStart + 3, RowOf(axes, top) - kLineHeight / 2}, text, colour});
}

// A line from the axis up at the observed t, or beyond 39 an arrow, each with the value.
void AddObservedT(GraphPicture& graph, const Canvas& canvas, double t)
{
    const QString text = QStringLiteral("t = ") + QString::fromStdString(Fixed(t, 4));
    if (std::abs(t) > kArrowFrom) {
        AddArrow(graph, canvas, t, kObservedTop, text, kWhite);
        return;
    }
    graph.lines.push_back({.from = {t, 0}, .to = {t, kObservedTop}, .colour = kWhite, .width = 2});
    graph.labels.push_back(LabelAt(canvas, graph.axes, {t, kObservedTop}, text, kWhite, Beside::Centred));
}

// Dotted lines up at the critical values, or beyond 39 arrows, each with the value.
void AddCriticalValues(GraphPicture& graph, const Canvas& canvas, const std::vector<double>& critical)
{
    for (const double value : critical) {
        const QString text = QStringLiteral("t* = ") + QString::fromStdString(Fixed(value, 3));
        if (std::abs(value) > kArrowFrom) {
            AddArrow(graph, canvas, value, kCriticalTop, text, kOrange);
            continue;
        }
        graph.lines.push_back(
            {.from = {value, 0}, .to = {value, kCriticalTop}, .colour = kOrange, .style = Canvas::PenStyle::Dotted});
        graph.labels.push_back(LabelAt(canvas, graph.axes, {value, kCriticalTop}, text, kOrange, Beside::AwayFromZero));
    }
}

// The texts of the picture and of its description.
struct Words {
    QString df;         // "Degrees of freedom = 17.776"
    QString pArea;      // "Filled: p = 0.07940 (two-sided)"
    QString rejection;  // "Hatched: rejection region at α = 0.05"
};

Words WordsOf(const TTestFigures& figures)
{
    return {QStringLiteral("Degrees of freedom = ") + DFText(figures.DF),
            QStringLiteral("Filled: p = ") + QString::fromStdString(FormatFigure(PValue(figures), 4)) +
                QStringLiteral(" (") + AlternativeText(figures.alternative) + QLatin1Char(')'),
            QStringLiteral("Hatched: rejection region at α = ") + AlphaText(figures.alpha)};
}

// Laid out with the 1x picture's text measures, which every device keeps.
GraphPicture Graph(const TTestFigures& figures)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    const Canvas canvas(scratch);
    const int range = TTestRange(figures);
    const Words words = WordsOf(figures);
    GraphPicture graph{.title = QStringLiteral("t-test: the p-value as an area under the density of t"),
                       .footerLead = QStringLiteral("t-Test calculator at "),
                       .axes = Axes(range),
                       .texts = {},
                       .curves = {Curve(figures, range)},
                       .lines = {},
                       .labels = {}};
    int row = 25;
    for (const QString& line : CaptionLines(figures.caption, canvas)) {
        graph.texts.push_back({{30, row}, line});
        row += kLineHeight;
    }
    graph.texts.push_back({{30, row}, words.df});
    graph.texts.push_back({{30, 285}, words.pArea});
    graph.texts.push_back({{kLabelRightmost - canvas.textWidth(words.rejection), 285}, words.rejection, kOrange});
    AddCriticalValues(graph, canvas, CriticalValues(figures));
    AddObservedT(graph, canvas, figures.t);
    return graph;
}

// The filled tails as the trace hears them, within the axis; none that lies beyond it.
std::vector<TraceInterval> HeardTails(const TTestFigures& figures, int range)
{
    std::vector<TraceInterval> heard;
    for (const Span& tail : Tails(figures.alternative, figures.t)) {
        const double from = std::max(tail.from, -static_cast<double>(range));
        const double to = std::min(tail.to, static_cast<double>(range));
        if (from < to)
            heard.push_back({static_cast<int>(std::lround(from * 100)), static_cast<int>(std::lround(to * 100))});
    }
    return heard;
}

QString Description(const TTestFigures& figures, const Words& words)
{
    QStringList beyond;
    for (const double value : CriticalValues(figures))
        beyond.append(QString::fromStdString(Fixed(value, 3)));
    return ::Description({figures.caption, words.df,
                          QStringLiteral("t = ") + QString::fromStdString(Fixed(figures.t, 4)),
                          words.pArea + QStringLiteral(", the area beyond the observed t"),
                          words.rejection + QStringLiteral(", beyond ") + beyond.join(QStringLiteral(" and "))});
}

}  // namespace

int TTestRange(const TTestFigures& figures)
{
    double reach = std::max(4.0, std::abs(figures.t) + 1);
    for (const double value : CriticalValues(figures))
        reach = std::max(reach, std::abs(value) + 1);
    return static_cast<int>(std::min<double>(kMostRange, std::ceil(reach)));
}

int TTestTickStep(int range)
{
    for (const int step : {1, 2, 5})
        if (2 * range / step <= 10)
            return step;
    return 10;
}

int TTestTraceStep(int range)
{
    const double wanted = range / 4.0;
    int nearest = 1;
    for (const int step : {2, 5, 10})
        if (std::abs(step - wanted) <= std::abs(nearest - wanted))
            nearest = step;
    return nearest;
}

CanvasPicture DrawTTestGraph(const TTestFigures& figures)
{
    const int range = TTestRange(figures);
    const GraphPicture graph = Graph(figures);
    const GraphAxes axes = graph.axes;
    const GraphCurve& curve = graph.curves.front();
    GraphTrace trace{.DF = figures.DF,
                     .readout = StudentReadoutAt,
                     .readsDensity = true,
                     .leftEnd = -100 * range,
                     .rightEnd = 100 * range,
                     .step = TTestTraceStep(range),
                     .marks = {},
                     .marksName = CriticalValues(figures).size() == 1
                                      ? QStringLiteral("the observed t, then the critical value")
                                      : QStringLiteral("the observed t, then the critical values"),
                     .click = std::nullopt,
                     .filled = HeardTails(figures, range),
                     .axes = axes,
                     .pointAt = [axes, curve](double x) { return CurveAt(axes, curve, x); }};
    // Exactly there, so that the readout gives the test's own p.
    trace.marks.push_back(TraceMark(trace, figures.t));
    for (const double value : CriticalValues(figures))
        trace.marks.push_back(TraceMark(trace, value));
    trace.click = NearestHundredth(trace.marks.front());
    return {.size = kPictureSize,
            .draw = [graph](Canvas& canvas) { DrawGraph(canvas, graph); },
            .name = QStringLiteral("t-test density with the p-value's area"),
            .description = Description(figures, WordsOf(figures)),
            .fileStem = QStringLiteral("t-test-df") + FileNamePart(DFText(figures.DF)) + QStringLiteral("-t") +
                        FileNamePart(QString::fromStdString(Fixed(figures.t, 4))),
            .trace = trace};
}
