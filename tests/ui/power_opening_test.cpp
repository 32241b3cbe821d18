// The window of power and sample size from the calculator: Ctrl+P from a
// focused field in every window, one window brought to the front again and
// again, and "Plan the next study" in the t-test window, which opens it with
// the test's design, alternative, alpha and observed d.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calculator_fixture.h"
#include "desktop/show_in_front.h"
#include "desktop/summary_field.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "power/power_window.h"
#include "table/critical_values_window.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"
#include "ttest/ttest_window.h"
#include "ui/startup.h"

namespace {

using PowerOpening = CalculatorFixture;

// Ctrl+P from a focused field of each window, or the focused picture of a
// graph window, which has no field; the same window each time, on the screen.
TEST_F(PowerOpening, CtrlPOpensTheSameWindowFromAFocusedFieldInEveryWindow)
{
    click(form().Button8);  // the table window
    click(form().Button3);
    form().Button9Click();
    form().PowerClick();
    PowerWindow* power = form().powerWindow();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->windowTitle(), "Power and sample size");
    EXPECT_TRUE(power->screen()->availableGeometry().contains(power->frameGeometry()));
    EXPECT_EQ(power->font(), QApplication::font()) << "the desktop's font, not a designed one";
    const std::pair<const char*, std::function<QWidget*()>> fields[] = {
        {"the main window's T", [] { return static_cast<QWidget*>(Form1->Edit3); }},
        {"the cumulative graph", [] { return static_cast<QWidget*>(Form4->Image1); }},
        {"the table's Pc", [] { return static_cast<QWidget*>(Form1->tableWindow()->pcField()); }},
        {"the t-test's confidence",
         [] { return static_cast<QWidget*>(Form1->tTestWindow()->field(TTestWindow::Confidence).edit()); }},
        {"the power window's alpha",
         [] { return static_cast<QWidget*>(Form1->powerWindow()->field(PowerWindow::Alpha).edit()); }},
    };
    for (const auto& [where, field] : fields) {
        SCOPED_TRACE(where);
        QWidget* control = field();
        if (control->window() != power)
            power->hide();
        FocusIn(control);
        const QString before = qobject_cast<QLineEdit*>(control) ? qobject_cast<QLineEdit*>(control)->text() : "";
        QTest::keyClick(control->window()->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(form().powerWindow(), power) << "the same window again";
        EXPECT_TRUE(QTest::qWaitForWindowActive(power)) << "the power window did not come to the front";
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(edit->text(), before) << "the field took the key";
        }
        EXPECT_TRUE(boxes->boxes().empty());
    }
}

// The sleep data's paired test (R's sleep: t = -4.0621, d_z = -1.28) at 90 %
// confidence, one-sided, planned again.
TEST_F(PowerOpening, PlanTheNextStudyOpensItWithTheTestsFigures)
{
    form().Button9Click();
    TTestWindow* tTest = form().tTestWindow();
    tTest->designChoice()->setCurrentIndex(tTest->designChoice()->findText("Paired"));
    tTest->alternative()->setCurrentIndex(tTest->alternative()->findText("Less"));
    tTest->field(TTestWindow::Confidence).edit()->setText("90");
    tTest->dataBox(1)->cells()->writeLines(0, "0.7\n-1.6\n-0.2\n-1.2\n-0.1\n3.4\n3.7\n0.8\n0.0\n2.0\n", true);
    tTest->dataBox(2)->cells()->writeLines(0, "1.9\n0.8\n1.1\n0.1\n-0.1\n4.4\n5.5\n1.6\n4.6\n3.4\n", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tTest->resultsPending(); }, 20000)) << "no results within 20 s";
    ASSERT_TRUE(tTest->planNextStudyButton()->isEnabled());
    tTest->planNextStudyButton()->click();

    PowerWindow* power = form().powerWindow();
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(power)) << "the power window in front";
    EXPECT_EQ(power->designChoice()->currentText(), "Paired");
    EXPECT_EQ(power->alternative()->currentText(), "Less");
    EXPECT_EQ(power->solveFor()->currentText(), "Sample size");
    EXPECT_EQ(power->field(PowerWindow::Alpha).edit()->text(), "0.1");
    EXPECT_TRUE(power->field(PowerWindow::D).edit()->text().startsWith("-1.28"))
        << power->field(PowerWindow::D).edit()->text().toStdString();
    EXPECT_TRUE(power->planningNote()->isVisible());
    EXPECT_TRUE(power->planningNote()->text().contains("for planning the next study"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !power->resultsPending(); }, 20000)) << "no plan within 20 s";
    ASSERT_TRUE(power->shownPlan().has_value()) << power->message()->text().toStdString();
    EXPECT_TRUE(boxes->boxes().empty());
    EXPECT_EQ(power->field(PowerWindow::D).edit()->cursorPosition(), 0) << "d shown from its start";
    QLineEdit* d = power->field(PowerWindow::D).edit();
    d->selectAll();
    QTest::keyClicks(d, "0.5");
    EXPECT_TRUE(power->planningNote()->text().isEmpty()) << "a d of the user's own is not the observed one";

    // Without results there is nothing to plan with.
    tTest->dataBox(2)->cells()->writeLines(0, "", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tTest->resultsPending(); }, 20000)) << "no results within 20 s";
    EXPECT_FALSE(tTest->planNextStudyButton()->isEnabled());
}

}  // namespace
