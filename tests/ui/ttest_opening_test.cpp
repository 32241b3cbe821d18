// The t-test window from the calculator: its button in the T-to-Pc panel,
// Ctrl+R from a focused field in every window, one window brought to the
// front again and again, and its t and DF tested in the main window.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "calculator_fixture.h"
#include "desktop/show_in_front.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "table/critical_values_window.h"
#include "ttest/summary_field.h"
#include "ttest/ttest_window.h"
#include "ui/startup.h"

namespace {

using TTestOpening = CalculatorFixture;

// Active, with the focus in `control`, within a bound.
void FocusIn(QWidget* control)
{
    QWidget* window = control->window();
    ShowInFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString() << " not active";
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }))
        << "no focus in " << control->objectName().toStdString();
}

TEST_F(TTestOpening, ItsButtonTakesThePanelsFreeCornerAndMovesNothing)
{
    QPushButton* button = form().Button9;
    EXPECT_EQ(button->parentWidget(), form().Panel1);
    EXPECT_EQ(button->geometry(), QRect(16, 112, 81, 25));
    EXPECT_EQ(button->text(), "From data…");
    for (const QWidget* other : form().Panel1->findChildren<QWidget*>()) {
        if (other != button) {
            EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
        }
    }
    EXPECT_EQ(form().Button3->geometry(), QRect(112, 112, 81, 25));
}

TEST_F(TTestOpening, OpensFromItsButtonAndFitsTheScreen)
{
    click(form().Button9);
    TTestWindow* tTest = form().tTestWindow();
    ASSERT_NE(tTest, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tTest)) << "the t-test window did not come to the front";
    EXPECT_EQ(tTest->windowTitle(), "t-test");
    EXPECT_TRUE(tTest->screen()->availableGeometry().contains(tTest->frameGeometry()));
    EXPECT_EQ(tTest->font(), QApplication::font()) << "the desktop's font, not a designed one";
}

// Ctrl+R from a focused field of each window, or the focused picture of a
// graph window, which has no field; the same window each time.
TEST_F(TTestOpening, CtrlROpensTheSameWindowFromAFocusedFieldInEveryWindow)
{
    click(form().Button8);  // the table window
    click(form().Button3);
    click(form().Button7);
    click(form().Button9);
    ASSERT_NE(form().tableWindow(), nullptr);
    TTestWindow* tTest = form().tTestWindow();
    ASSERT_NE(tTest, nullptr);
    const std::pair<const char*, std::function<QWidget*()>> fields[] = {
        {"the main window's T", [] { return static_cast<QWidget*>(Form1->Edit3); }},
        {"the cumulative graph", [] { return static_cast<QWidget*>(Form4->Image1); }},
        {"the density graph", [] { return static_cast<QWidget*>(Form5->Image1); }},
        {"the table's Pc", [] { return static_cast<QWidget*>(Form1->tableWindow()->pcField()); }},
        {"the t-test's confidence",
         [] { return static_cast<QWidget*>(Form1->tTestWindow()->field(TTestWindow::Confidence).edit()); }},
    };
    for (const auto& [where, field] : fields) {
        SCOPED_TRACE(where);
        QWidget* control = field();
        if (control->window() != tTest)
            tTest->hide();
        FocusIn(control);
        QTest::keyClick(control->window()->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(form().tTestWindow(), tTest) << "the same window again";
        EXPECT_TRUE(QTest::qWaitForWindowActive(tTest)) << "the t-test window did not come to the front";
        EXPECT_TRUE(boxes->boxes().empty());
    }
}

}  // namespace
