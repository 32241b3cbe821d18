// Every window on the screen: on its first showing a window stands at its
// designed place when its whole frame fits in the available area of the main
// window's screen, else it moves the least distance that makes it fit. These
// tests hold on any screens; ctest runs them on the offscreen platform's
// default screen (800x800) and on the screens in screens/ (QT_QPA_PLATFORM
// "offscreen:configfile=..."), among them two screens where the graph
// windows' designed places lie on the screen beside the main window's.

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "ui/closing_window.h"
#include "ui/startup.h"

namespace {

struct PlacementRow {
    const char* name;
    QWidget* (*window)();
    QPoint designed;  // the frame's designed top-left corner
    void (*show)(TForm1&);
};

void ShowTheClosingWindow(TForm1& form)
{
    form.close();
}

const PlacementRow kWindows[] = {
    {"main window", [] { return static_cast<QWidget*>(Form1); }, {190, 110}, [](TForm1&) {}},
    {"closing window", [] { return static_cast<QWidget*>(Form2); }, {189, 139}, ShowTheClosingWindow},
    {"cumulative graph",
     [] { return static_cast<QWidget*>(Form4); },
     {758, 110},
     [](TForm1& form) { form.Button3->click(); }},
    {"density graph",
     [] { return static_cast<QWidget*>(Form5); },
     {760, 196},
     [](TForm1& form) { form.Button7->click(); }},
};

// Where a frame of `length` designed to start at `start` belongs in an
// available span: there when it fits, else moved the least distance, its
// start inside the span when it is longer than the span.
void ExpectLeastMove(int start, int length, int placed, int availableStart, int availableEnd, const char* axis)
{
    if (start >= availableStart && start + length <= availableEnd)
        EXPECT_EQ(placed, start) << axis << ": it fits where it was designed";
    else if (length > availableEnd - availableStart)
        EXPECT_EQ(placed, availableStart) << axis << ": larger than the screen";
    else if (start < availableStart)
        EXPECT_EQ(placed, availableStart) << axis;
    else
        EXPECT_EQ(placed + length, availableEnd) << axis;
}

class Placement : public CalculatorFixture, public testing::WithParamInterface<PlacementRow> {};

TEST_P(Placement, FirstShowingPutsTheWholeFrameOnTheScreen)
{
    const PlacementRow& row = GetParam();
    row.show(form());
    QWidget* window = row.window();
    ASSERT_TRUE(window->isVisible());
    const QRect available = Form1->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();

    if (frame.width() <= available.width() && frame.height() <= available.height()) {
        EXPECT_TRUE(available.contains(frame)) << "frame at " << frame.x() << "," << frame.y();
    }
    ExpectLeastMove(row.designed.x(), frame.width(), frame.x(), available.left(), available.right() + 1, "x");
    ExpectLeastMove(row.designed.y(), frame.height(), frame.y(), available.top(), available.bottom() + 1, "y");
}

// Once shown, a window is the user's to place: shown again, it stays there.
TEST_P(Placement, AWindowTheUserMovedStaysWhereTheUserPutIt)
{
    const PlacementRow& row = GetParam();
    row.show(form());
    QWidget* window = row.window();
    const QRect available = Form1->screen()->availableGeometry();
    const QPoint userPlace = available.topLeft() + QPoint(3, 5);
    window->move(userPlace);
    if (window != Form1)
        window->hide();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    row.show(form());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), userPlace);
}

std::string TestName(const testing::TestParamInfo<PlacementRow>& row)
{
    return QString::fromLatin1(row.param.name).remove(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement, testing::ValuesIn(kWindows), TestName);

}  // namespace
