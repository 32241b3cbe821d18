// The t-test's graph window: built hidden, showing and following a test's
// figures, grown with its window, its trace's keys and value over the test's
// own range, what a screen reader hears, and its picture saved whole or not
// at all.

#include "graphs/graph_window.h"
#include "graphs/picture_view.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "file_checks.h"

namespace {

// The handbook's Welch test: R = 14, the trace by 0.05; t(0.975, 136.875) = 1.9775.
const TTestFigures kWelch{.DF = 136.875,
                          .t = -12.9463,
                          .alternative = Alternative::TwoSided,
                          .alpha = 0.05,
                          .caption = QStringLiteral("Welch's t(136.88) = −12.95, p < .001")};
// The sleep data's Welch test, one-sided: R = 4.
const TTestFigures kSleepLess{.DF = 17.776,
                              .t = -1.8608,
                              .alternative = Alternative::Less,
                              .alpha = 0.05,
                              .caption = QStringLiteral("Welch's t(17.78) = −1.86, p = .040")};

// The sleep data's Welch test, two-sided, as R's t.test gives it: p = 0.07939; R = 4.
const TTestFigures kSleep{.DF = 17.7764735161785,
                          .t = -1.86081346748685,
                          .alternative = Alternative::TwoSided,
                          .alpha = 0.05,
                          .caption = QStringLiteral("Welch's t(17.78) = −1.86, p = .079")};

class TTestGraphWindowTest : public testing::Test {
protected:
    PictureView* view() { return window.Image1; }
    TTestGraphWindow window;
};

TEST_F(TTestGraphWindowTest, IsBuiltHiddenWithItsTitleAndTheGraphsKeys)
{
    EXPECT_EQ(window.objectName(), "TTestGraph");
    EXPECT_EQ(window.windowTitle(), "t-test graph");
    EXPECT_FALSE(window.isVisible());
    const auto children = window.findChildren<QWidget*>();
    ASSERT_EQ(children.size(), 1) << "the picture is the only control";
    QStringList menu;
    for (const QAction* action : view()->actions())
        menu.append(action->text() + QLatin1Char('=') + action->shortcut().toString());
    EXPECT_EQ(menu,
              QStringList({"Save picture as...=Ctrl+S", "Copy picture=Ctrl+C", "Play the curve as sound=H",
                           "Audio trace=A", "Enlarge window=Ctrl++", "Shrink window=Ctrl+-", "Designed size=Ctrl+0"}));
}

// Shown with one test, an open window follows the next test's figures, and
// draws them afresh at the size it has grown to.
TEST_F(TTestGraphWindowTest, ShowsATestAndFollowsTheNext)
{
    window.showTest(kWelch);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
    const double ratio = view()->devicePixelRatioF();
    EXPECT_EQ(view()->picture(), RenderImage(DrawTTestGraph(kWelch), ratio));
    EXPECT_TRUE(view()->accessibleDescription().startsWith("Welch's t(136.88) = −12.95, p < .001; Degrees of "
                                                           "freedom = 136.875; t = -12.9463; Filled: p = 1.571e-25"))
        << view()->accessibleDescription().toStdString();

    window.setTest(kSleepLess);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(view()->picture(), RenderImage(DrawTTestGraph(kSleepLess), ratio));
    EXPECT_TRUE(view()->accessibleDescription().startsWith("Welch's t(17.78) = −1.86, p = .040"));

    window.resize(window.size() * 2);
    EXPECT_EQ(view()->picture(), RenderImage(DrawTTestGraph(kSleepLess), ratio, 2)) << "drawn afresh, twice as large";
}

struct KeysRow {
    const char* why;
    std::vector<Qt::Key> keys;
    std::vector<int> after;  // hundredths
};

class TTestTraceKeys : public TTestGraphWindowTest, public testing::WithParamInterface<KeysRow> {};

TEST_P(TTestTraceKeys, MoveByTheTestsStepOverItsRange)
{
    window.setTest(kWelch);
    std::vector<int> after;
    for (const Qt::Key key : GetParam().keys) {
        QTest::keyClick(view(), key);
        after.push_back(view()->traceHundredths().value_or(-99999));
    }
    EXPECT_EQ(after, GetParam().after) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Welch, TTestTraceKeys,
                         testing::Values(KeysRow{"Enter: the observed t, then the critical values, then t again, "
                                                 "each to its nearest hundredth",
                                                 {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return},
                                                 {-1295, -198, 198, -1295}},
                                         KeysRow{"from the observed t by 0.05, and by 2.5 a page",
                                                 {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left},
                                                 {-1290, -1040, -1290, -1295}},
                                         KeysRow{"to the ends of -14..14, and no further",
                                                 {Qt::Key_Home, Qt::Key_Left, Qt::Key_End, Qt::Key_Right},
                                                 {-1400, -1400, 1400, 1400}}));

// A screen reader reads t over the test's range in the trace's steps, and
// hears how to move it.
TEST_F(TTestGraphWindowTest, AccessibleValueRunsOverTheTestsRange)
{
    window.setTest(kWelch);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(view())->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), -14);
    EXPECT_EQ(value->maximumValue().toDouble(), 14);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.05);
    EXPECT_EQ(value->currentValue().toDouble(), kWelch.t) << "the observed t itself";
    value->setCurrentValue(3.333);
    EXPECT_EQ(view()->traceHundredths(), 335) << "the nearest step";
    EXPECT_TRUE(view()->accessibleDescription().contains(
        "Left and Right move the trace by 0.05, Page Up and Page Down by 2.5, Home and End to -14 and 14, Enter to "
        "the observed t, then the critical values; H plays the curve as sound"))
        << view()->accessibleDescription().toStdString();
}

// At DF 1 the critical values, ±12.706, widen the axis to -14..14, and the
// keys' help names that range.
TEST_F(TTestGraphWindowTest, KeyHelpNamesThePicturesOwnRange)
{
    window.setTest({.DF = 1,
                    .t = 0.5,
                    .alternative = Alternative::TwoSided,
                    .alpha = 0.05,
                    .caption = QStringLiteral("One sample t(1) = 0.50, p = .705")});
    const QString description = QAccessible::queryAccessibleInterface(view())->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("Left and Right move the trace by 0.05, Page Up and Page Down by 2.5, Home and "
                                     "End to -14 and 14, Enter to the observed t, then the critical values"))
        << description.toStdString();
}

// Enter takes the trace exactly to the observed t, where the readout gives
// the test's p (7.94 %; at -1.86 it would read 7.95 %), then exactly to each
// critical value; from each, the arrows and pages step on the trace's stops again.
TEST_F(TTestGraphWindowTest, EnterGoesExactlyToTheMarksFromWhereTheKeysStepOnTheStops)
{
    window.setTest(kSleep);
    const std::vector<double>& marks = view()->trace().marks;
    ASSERT_EQ(marks.size(), 3U);
    EXPECT_NEAR(marks[2], 2.10281724, 1e-8) << "R 4.2: qt(0.975, DF)";

    QTest::keyClick(view(), Qt::Key_Return);
    EXPECT_EQ(view()->traceT(), kSleep.t);
    EXPECT_EQ(view()->accessibleName(),
              "t = -1.8608; P(X<t) = 3.97 %; P(X>t) = 96.03 %; P(|X|>|t|) = 7.94 %; f(t) = 0.0740");
    QTest::keyClick(view(), Qt::Key_Right);
    EXPECT_EQ(view()->accessibleName(),
              "t = -1.86; P(X<t) = 3.98 %; P(X>t) = 96.02 %; P(|X|>|t|) = 7.95 %; f(t) = 0.0741");

    const struct {
        Qt::Key key;
        double t;
    } steps[] = {{Qt::Key_Left, -1.87},     {Qt::Key_Return, marks[1]}, {Qt::Key_Left, -2.11},
                 {Qt::Key_Enter, marks[2]}, {Qt::Key_Right, 2.11},      {Qt::Key_Return, kSleep.t},
                 {Qt::Key_PageUp, -1.37},   {Qt::Key_Return, marks[1]}, {Qt::Key_PageDown, -2.60}};
    for (const auto& step : steps) {
        QTest::keyClick(view(), step.key);
        EXPECT_EQ(view()->traceT(), step.t) << "key " << step.key;
    }
}

// The pointer over the axis gives the trace's stop nearest the t under it:
// on -14..14 a multiple of 0.05, within half a stop and half a column.
TEST_F(TTestGraphWindowTest, PointerGivesTheNearestStep)
{
    window.setTest(kWelch);
    const GraphAxes& axes = view()->trace().axes;
    const double halfColumn = 14.0 / 360;
    for (double x = kOriginX; x < kOriginX + 361; x += 0.25) {
        const QPointF local(x, 150);
        QMouseEvent move(QEvent::MouseMove, local, view()->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
        ASSERT_TRUE(view()->traceHundredths()) << "at " << x;
        const int hundredths = *view()->traceHundredths();
        EXPECT_EQ(hundredths % 5, 0) << "at " << x;
        const double under = std::clamp(static_cast<double>(XAt(axes, x)), -14.0, 14.0);
        EXPECT_NEAR(TraceT(hundredths), under, 0.025 + halfColumn + 1e-9) << "at " << x;
    }
}

// Each type written whole; into a folder that is not there, nothing, and why.
TEST_F(TTestGraphWindowTest, SavesThePictureWholeOrNotAtAll)
{
    window.setTest(kSleepLess);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    EXPECT_EQ(view()->writePicture(dir.filePath("graph.png"), "png"), "");
    EXPECT_EQ(QImage(dir.filePath("graph.png")).convertToFormat(QImage::Format_RGB32), view()->picture());
    EXPECT_EQ(view()->writePicture(dir.filePath("graph.svg"), "png"), "");
    QSvgRenderer svg(dir.filePath("graph.svg"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_TRUE(QString::fromStdString(FileBytes(dir.filePath("graph.svg"))).contains("p = 0.03970"));
    EXPECT_EQ(view()->writePicture(dir.filePath("graph"), "pdf"), "");
    const std::string pdf = FileBytes(dir.filePath("graph"));
    EXPECT_TRUE(pdf.starts_with("%PDF") && QByteArray::fromStdString(pdf).trimmed().endsWith("%%EOF"));
    EXPECT_EQ(NamesIn(dir), "graph graph.png graph.svg");

    EXPECT_NE(view()->writePicture(dir.filePath("missing/graph.png"), "png"), "");
    EXPECT_EQ(NamesIn(dir), "graph graph.png graph.svg") << "nothing written";
}

}  // namespace
