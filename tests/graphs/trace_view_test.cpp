// The trace in a graph window: the pointer and the keys move it over the
// picture shown, at the screen's pixel ratio (1 in graphs_tests, 2 in the
// scaled-screen tests), and nothing of it enters the picture.

#include "graphs/drawing/graph_axes.h"
#include "graphs/drawing/graph_trace.h"
#include "graphs/drawing/trace_overlay.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace {

struct Graph {
    const char* name;
    CanvasPicture (*make)();
};

// A graph window showing a start-up picture: the marked t 1.81, or L -1.81 and U 1.81.
class TraceView : public testing::Test {
protected:
    void show(CanvasPicture (*make)())
    {
        picture = make();
        form.Image1->setPicture(picture);
    }
    PictureView* view() { return form.Image1; }

    // A pointer move to `x` (the widget's logical pixels) over the middle of the plot.
    void pointAt(double x)
    {
        const QPointF local(x, 150);
        QMouseEvent move(QEvent::MouseMove, local, view()->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    void leave()
    {
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(view(), &leaving);
    }

    CanvasPicture picture;
    TForm4 form;
};

struct KeysRow {
    Graph graph;
    std::vector<Qt::Key> keys;
    std::vector<int> after;  // hundredths of t after each key
    const char* why;
};

class TraceKeys : public TraceView, public testing::WithParamInterface<KeysRow> {};

TEST_P(TraceKeys, MoveTheTrace)
{
    const KeysRow& row = GetParam();
    show(row.graph.make);
    EXPECT_EQ(view()->traceHundredths(), std::nullopt) << "no trace before a key";
    std::vector<int> after;
    for (const Qt::Key key : row.keys) {
        QTest::keyClick(view(), key);
        after.push_back(view()->traceHundredths().value_or(-9999));
    }
    EXPECT_EQ(after, row.after) << row.why;
}

const Graph kCumulative{"cumulative", StartUpCumulative};
const Graph kDensity{"density", StartUpDensity};

std::string KeysCaseName(const testing::TestParamInfo<KeysRow>& row)
{
    return std::string(row.param.graph.name) + std::to_string(row.index);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TraceKeys,
    testing::Values(
        KeysRow{kCumulative, {Qt::Key_Right, Qt::Key_Right}, {182, 183}, "the first key moves from the marked t"},
        KeysRow{kCumulative, {Qt::Key_Left}, {180}, "left by 0.01"},
        KeysRow{kCumulative, {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown}, {231, 181, 131}, "by 0.5"},
        KeysRow{kCumulative, {Qt::Key_Home, Qt::Key_Left, Qt::Key_PageDown}, {-400, -400, -400}, "stops at -4"},
        KeysRow{kCumulative, {Qt::Key_End, Qt::Key_Right, Qt::Key_PageUp}, {400, 400, 400}, "stops at 4"},
        KeysRow{kCumulative,
                {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp},
                {231, 281, 331, 381, 400},
                "a page beyond the end stops at it"},
        KeysRow{kCumulative,
                {Qt::Key_Home, Qt::Key_Return, Qt::Key_Left, Qt::Key_Enter},
                {-400, 181, 180, 181},
                "Enter goes back to the marked t"},
        KeysRow{kDensity, {Qt::Key_Right}, {-180}, "the trace starts at L"},
        KeysRow{kDensity, {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return}, {-181, 181, -181}, "L, U, L again"},
        KeysRow{kDensity, {Qt::Key_End, Qt::Key_Enter, Qt::Key_Enter}, {400, -181, 181}, "Enter from anywhere"}),
    KeysCaseName);

// Other keys keep what they do: a modified arrow is not a trace key.
TEST_F(TraceView, IgnoresKeysWithModifiers)
{
    show(StartUpCumulative);
    QTest::keyClick(view(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_A);
    EXPECT_EQ(view()->traceHundredths(), std::nullopt);
}

// The pointer's column: at the axis ends, at the marker's column, and at
// every half pixel between, the t it gives is drawn in that column.
TEST_F(TraceView, PointerGivesTheTOfItsColumn)
{
    show(StartUpCumulative);
    const double ratio = view()->devicePixelRatioF();
    pointAt(kOriginX);
    EXPECT_EQ(view()->traceHundredths(), kTraceLeftEnd);
    pointAt(kOriginX + 361 - 1 / ratio);  // the last device pixel of 4's column
    EXPECT_EQ(view()->traceHundredths(), kTraceRightEnd);
    const int markerColumn = ColumnOf(picture.trace.axes, 1.81);
    pointAt(markerColumn);
    EXPECT_EQ(ColumnOf(picture.trace.axes, TraceT(*view()->traceHundredths())), markerColumn);
    for (double x = kOriginX; x < kOriginX + 361; x += 1 / ratio) {
        pointAt(x);
        ASSERT_TRUE(view()->traceHundredths()) << "at " << x;
        EXPECT_EQ(ColumnOf(picture.trace.axes, TraceT(*view()->traceHundredths())), static_cast<int>(x))
            << "at " << x << ", ratio " << ratio;
    }
}

// Off the axis the pointer brings no trace; one it brought stops at the end
// and goes when the pointer leaves the picture. One the keys moved stays.
TEST_F(TraceView, PointerTraceComesOverTheAxisAndGoesWithThePointer)
{
    show(StartUpDensity);
    pointAt(kOriginX - 1);
    EXPECT_EQ(view()->traceHundredths(), std::nullopt) << "left of the axis";
    pointAt(kOriginX);
    EXPECT_EQ(view()->traceHundredths(), kTraceLeftEnd);
    pointAt(470);
    EXPECT_EQ(view()->traceHundredths(), kTraceRightEnd) << "beyond the axis: at its end";
    leave();
    EXPECT_EQ(view()->traceHundredths(), std::nullopt);

    QTest::keyClick(view(), Qt::Key_Right);
    leave();
    EXPECT_EQ(view()->traceHundredths(), -180) << "a key's trace stays";
    QHideEvent hidden;
    QApplication::sendEvent(view(), &hidden);
    EXPECT_EQ(view()->traceHundredths(), std::nullopt) << "hidden with the window";

    QTest::keyClick(view(), Qt::Key_Right);
    view()->setPicture(StartUpDensity());
    EXPECT_EQ(view()->traceHundredths(), std::nullopt) << "a new picture starts without a trace";
}

// A move repaints the overlay over the same image: the picture is not drawn
// again, and the window differs from it only where the overlay lies.
TEST_F(TraceView, MovesDrawOverThePictureWithoutRenderingIt)
{
    show(StartUpCumulative);
    const QImage shown = view()->picture();
    const qint64 rendered = shown.cacheKey();
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(view(), Qt::Key_Left);
    EXPECT_EQ(view()->picture().cacheKey(), rendered);

    const QImage window = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window.size(), shown.size());
    const double ratio = shown.devicePixelRatio();
    const TraceOverlay overlay{picture.trace.pointAt(1.51), ReadoutLinesAt(picture.trace, 1.51)};
    const QRect area = QTransform::fromScale(ratio, ratio).mapRect(TraceOverlayArea(overlay)).toAlignedRect();
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (window.pixel(x, y) != shown.pixel(x, y))
                ++(area.contains(x, y) ? changedInside : changedOutside);
        }
    }
    EXPECT_GT(changedInside, 100);
    EXPECT_EQ(changedOutside, 0);
}

// A screen reader reads the picture's value: t, from -4 to 4 in hundredths,
// where the trace stands or would start; setting it moves the trace. A
// picture without a trace has no value.
TEST_F(TraceView, AccessibleValueIsT)
{
    show(StartUpCumulative);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view());
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    EXPECT_EQ(value->currentValue().toDouble(), 1.81) << "the marked t, before the trace shows";
    EXPECT_EQ(value->minimumValue().toDouble(), -4);
    EXPECT_EQ(value->maximumValue().toDouble(), 4);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.01);
    value->setCurrentValue(-2.5);
    EXPECT_EQ(view()->traceHundredths(), -250);
    value->setCurrentValue(9.0);
    EXPECT_EQ(view()->traceHundredths(), kTraceRightEnd);
    EXPECT_EQ(value->currentValue().toDouble(), 4);

    view()->setPicture(CanvasPicture{.size = QSize(481, 321),
                                     .draw = [](Canvas&) {},
                                     .name = QStringLiteral("Plain"),
                                     .description = {},
                                     .fileStem = {},
                                     .trace = {}});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view())->valueInterface(), nullptr);
}

// A screen reader hears where the trace starts before it moves, how to move
// it, and how to hear it; once it moves, the name and the description it
// asks for both read the trace where it stands.
TEST_F(TraceView, DescriptionHoldsTheTraceAndTheKeys)
{
    show(StartUpDensity);
    EXPECT_EQ(view()->accessibleDescription(),
              "Degrees of freedom = 10; L = -1.81; U = 1.81; interval probability = 0.900; trace: t = -1.81; "
              "P(X<t) = 5.02 %; P(X>t) = 94.98 %; P(|X|>|t|) = 10.0 %; f(t) = 0.0819; Left and Right move the trace "
              "by 0.01, Page Up and Page Down by 0.5, Home and End to -4 and 4, Enter to L, then U; H plays the "
              "curve as sound, A turns the audio trace on and off");
    EXPECT_EQ(view()->accessibleName(), "t-density with interval");
    QTest::keyClick(view(), Qt::Key_End);
    const QString readout = "t = 4.00; P(X<t) = 99.874 %; P(X>t) = 0.126 %; P(|X|>|t|) = 0.252 %; f(t) = 0.00203";
    EXPECT_EQ(view()->accessibleName(), readout);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view());
    EXPECT_EQ(accessible->text(QAccessible::Name), readout);
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("; trace: " + readout + "; Left and Right")) << description.toStdString();
    EXPECT_FALSE(description.contains("-1.81; P(X<t)")) << description.toStdString();
}

// Grown with its window, the picture keeps the trace where it draws: the
// pointer's column maps to the t drawn in it, and the overlay grows with it.
struct GrownRow {
    const char* name;
    QSize client;  // Form4's designed 510 x 349 times the scale
    double scale;
};

class GrownTrace : public TraceView, public testing::WithParamInterface<GrownRow> {
protected:
    void SetUp() override
    {
        show(StartUpCumulative);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << "the window was never shown";
    }
    void grow()
    {
        form.resize(GetParam().client);
        ASSERT_NEAR(view()->width(), 481 * GetParam().scale, 1) << "the picture at the scale";
    }

    // The device pixels where the window shows something other than the picture: the overlay.
    QRect OverlayOnScreen()
    {
        const QImage shown = view()->picture();
        const QImage window = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect changed;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (window.pixel(x, y) != shown.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        return changed;
    }
};

// A 1x column is `scale` pixels wide now: the pointer at its middle gives the
// t drawn in it, and anywhere the t under it to the nearest hundredth.
TEST_P(GrownTrace, PointerGivesTheTUnderIt)
{
    grow();
    const double scale = GetParam().scale;
    const double ratio = view()->devicePixelRatioF();
    pointAt(kOriginX * scale);
    EXPECT_EQ(view()->traceHundredths(), kTraceLeftEnd);
    pointAt((kOriginX + 361) * scale - 1 / ratio);  // the last device pixel of 4's column
    EXPECT_EQ(view()->traceHundredths(), kTraceRightEnd);
    for (int column = kOriginX; column <= kOriginX + 360; ++column) {
        pointAt((column + 0.5) * scale - 0.5 / ratio);  // the device pixel whose centre is the column's
        ASSERT_TRUE(view()->traceHundredths()) << "column " << column;
        EXPECT_EQ(ColumnOf(picture.trace.axes, TraceT(*view()->traceHundredths())), column)
            << "column " << column << ", scale " << scale << ", ratio " << ratio;
    }
    for (double x = kOriginX * scale; x < (kOriginX + 361) * scale - 1 / ratio; x += 1 / ratio) {
        pointAt(x);
        ASSERT_TRUE(view()->traceHundredths()) << "at " << x;
        // The device pixel's centre, in the picture's 1x pixels, as an exact
        // column; the axis's end columns reach half a pixel beyond -4 and 4.
        const double exactColumn = (x + 0.5 / ratio) / scale - 0.5;
        const double under = std::clamp(static_cast<double>(XAt(picture.trace.axes, exactColumn)), -4.0, 4.0);
        EXPECT_NEAR(TraceT(*view()->traceHundredths()), under, 0.005 + 1e-9)
            << "at " << x << ", scale " << scale << ", ratio " << ratio;
    }
}

TEST_P(GrownTrace, OverlayGrowsWithThePicture)
{
    QTest::keyClick(view(), Qt::Key_PageUp);
    const QRect designed = OverlayOnScreen();
    ASSERT_FALSE(designed.isEmpty()) << "the trace shows";
    grow();
    const QRect grown = OverlayOnScreen();
    const double scale = GetParam().scale;
    const double ratio = view()->devicePixelRatioF();
    // Within the whole device pixels that its edges snap to.
    for (const auto& [at1x, atScale, what] :
         {std::tuple{designed.left(), grown.left(), "left"}, std::tuple{designed.top(), grown.top(), "top"},
          std::tuple{designed.right() + 1, grown.right() + 1, "right"},
          std::tuple{designed.bottom() + 1, grown.bottom() + 1, "bottom"}})
        EXPECT_NEAR(atScale, at1x * scale, 2 * ratio) << what;
}

INSTANTIATE_TEST_SUITE_P(Scales, GrownTrace,
                         testing::Values(GrownRow{"OneAndAHalf", {765, 524}, 1.5}, GrownRow{"Double", {1020, 698}, 2},
                                         GrownRow{"Maximised", {1366, 935}, 1366.0 / 510}),
                         [](const testing::TestParamInfo<GrownRow>& row) { return std::string(row.param.name); });

}  // namespace
