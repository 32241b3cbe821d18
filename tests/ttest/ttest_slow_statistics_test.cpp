// The t-test window never waits on its statistics: with a computation held
// as long as the test wants, the window keeps answering, the figures typed
// meanwhile wait in one run, not in a thread each, and the newest win.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/summary_field.h"
#include "tests/desktop/held_runs.h"
#include "ttest/ttest_window.h"
#include "ttest_window_fixture.h"

namespace {

using Field = TTestWindow::Field;

// The first cell of the results' row `label`; empty when none.
QString Shown(const TTestWindow& window, const char* label)
{
    const QAbstractItemModel* model = window.results()->model();
    for (int at = 0; at < model->rowCount(); ++at)
        if (model->headerData(at, Qt::Vertical).toString() == QString::fromUtf8(label))
            return model->index(at, 0).data().toString();
    return {};
}

void Type(TTestWindow& window, Field field, const char* text)
{
    QLineEdit* edit = window.field(field).edit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

TEST(SlowStatistics, TheWindowAnswersWhileARunGoesOnAndTheNewestFiguresWin)
{
    HeldRuns<DataRun> held;
    TTestWindow window(held.start());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started() == 1; }, 5000)) << "the first run never began";

    window.designChoice()->setCurrentText(QStringLiteral("One sample"));
    window.input()->setCurrentText(QStringLiteral("Summary figures"));
    Type(window, Field::Group1N, "10");
    Type(window, Field::Group1Mean, "1");
    Type(window, Field::Group1Spread, "2");
    ASSERT_TRUE(EventLoopAnswers(&window)) << "the event loop waits on the held run";
    Type(window, Field::Group1Mean, "3");
    ASSERT_TRUE(EventLoopAnswers(&window)) << "the event loop waits on the held run";
    EXPECT_EQ(window.field(Field::Group1Mean).edit()->text(), "3");
    EXPECT_TRUE(window.resultsPending());
    EXPECT_EQ(window.results()->model()->rowCount(), 0) << "no results of older figures";
    EXPECT_EQ(held.started(), 1) << "figures typed during a run wait for it, in one run";

    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.resultsPending(); }, 20000)) << "no results within 20 s";
    EXPECT_EQ(held.started(), 2) << "the held run, then only the newest figures'";
    // n 10, mean 3, SD 2: t = 3 / (2 / sqrt(10)).
    EXPECT_TRUE(AtDigitsShown(Shown(window, "t"), "4.7434")) << "the newest figures win";
}

}  // namespace
