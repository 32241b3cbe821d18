// The power window never waits on its statistics: with a computation held
// as long as the test wants, the window keeps answering, the figures typed
// meanwhile wait in one run, not in a thread each, and the newest win.

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/summary_field.h"
#include "graphs/sound/sound_player.h"
#include "power/power_window.h"
#include "tests/desktop/held_runs.h"

namespace {

using Field = PowerWindow::Field;

void Type(PowerWindow& window, Field field, const char* text)
{
    QLineEdit* edit = window.field(field).edit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

TEST(SlowStatistics, TheWindowAnswersWhileARunGoesOnAndTheNewestFiguresWin)
{
    HeldRuns<SolvedPlan> held;
    SoundPlayer sound;
    PowerWindow window(&sound, held.start());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started() == 1; }, 5000)) << "the first run never began";

    window.solveFor()->setCurrentText(QStringLiteral("Power"));
    Type(window, Field::N, "20");
    Type(window, Field::D, "0.5");
    ASSERT_TRUE(EventLoopAnswers(&window)) << "the event loop waits on the held run";
    Type(window, Field::D, "1");
    ASSERT_TRUE(EventLoopAnswers(&window)) << "the event loop waits on the held run";
    EXPECT_EQ(window.field(Field::D).edit()->text(), "1");
    EXPECT_TRUE(window.resultsPending());
    EXPECT_FALSE(window.shownPlan().has_value()) << "no plan of older figures";
    EXPECT_EQ(held.started(), 1) << "figures typed during a run wait for it, in one run";

    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.resultsPending(); }, 20000)) << "no plan within 20 s";
    EXPECT_EQ(held.started(), 2) << "the held run, then only the newest figures'";
    ASSERT_TRUE(window.shownPlan().has_value());
    // R: power.t.test(n = 20, delta = 1, strict = TRUE).
    EXPECT_NEAR(window.shownPlan()->plan.power, 0.8689530, 5e-7) << "the newest figures win";
}

}  // namespace
