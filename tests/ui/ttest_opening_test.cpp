// The t-test window from the calculator: its button in the T-to-Pc panel,
// Ctrl+R from a focused field in every window, one window brought to the
// front again and again, and its t and DF tested in the main window.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "calc/number_format.h"
#include "calc/student_t.h"
#include "calculator_fixture.h"
#include "desktop/show_in_front.h"
#include "desktop/summary_field.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "table/critical_values_window.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"
#include "ttest/ttest_window.h"
#include "ui/startup.h"

namespace {

using TTestOpening = CalculatorFixture;

// Geometry is in the parent panel's coordinates. The button spans x 16 to 96 and Button3 starts at
// 112 on the same row, so 15 pixels stay free between them.
TEST_F(TTestOpening, ItsButtonTakesThePanelsFreeCornerAndMovesNothing)
{
    QPushButton* button = form().Button9;
    EXPECT_EQ(button->parentWidget(), form().Panel1);
    EXPECT_EQ(button->geometry(), QRect(16, 112, 81, 25));
    EXPECT_EQ(button->text(), "From data…");
    // Walks the panel's children instead of naming them, so a control added later is checked too.
    // The button itself is skipped, since it would intersect its own rectangle.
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
    // An assertion that ends the test here, because the lines below dereference the pointer.
    ASSERT_NE(tTest, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tTest)) << "the t-test window did not come to the front";
    EXPECT_EQ(tTest->windowTitle(), "t-test");
    // The frame, not just the client area, must fit: title bar and borders count, and the
    // available area leaves out taskbars and the like.
    EXPECT_TRUE(tTest->screen()->availableGeometry().contains(tTest->frameGeometry()));
    EXPECT_EQ(tTest->font(), QApplication::font()) << "the desktop's font, not a designed one";
}

// Ctrl+R from a focused field of each window, or the focused picture of a
// graph window, which has no field; the same window each time.
TEST_F(TTestOpening, CtrlROpensTheSameWindowFromAFocusedFieldInEveryWindow)
{
    // All the windows are opened first, because the field getters below dereference them. The
    // t-test window comes last, and its pointer is kept to compare with after each shortcut.
    click(form().Button8);  // the table window
    click(form().Button3);
    click(form().Button7);
    click(form().Button9);
    ASSERT_NE(form().tableWindow(), nullptr);
    TTestWindow* tTest = form().tTestWindow();
    ASSERT_NE(tTest, nullptr);
    // Getters rather than widget pointers, so each control is looked up only when its turn comes
    // in the loop.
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
        // Hidden first, so that becoming active afterwards proves the shortcut brought it back. In
        // its own case it has to stay visible, as it holds the focused field.
        if (control->window() != tTest)
            tTest->hide();
        FocusIn(control);
        // The key goes to the window handle, not to the control, so Qt itself finds the focused
        // widget and the matching shortcut, as with a real key press.
        QTest::keyClick(control->window()->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(form().tTestWindow(), tTest) << "the same window again";
        EXPECT_TRUE(QTest::qWaitForWindowActive(tTest)) << "the t-test window did not come to the front";
        EXPECT_TRUE(boxes->boxes().empty());
    }
}

// The window with the sleep data's results (R's sleep), in `design`.
TTestWindow* SleepTest(const char* design)
{
    Form1->Button9Click();
    TTestWindow* tTest = Form1->tTestWindow();
    // findText gives -1 for a text that is not in the list, which would clear the choice, so
    // `design` must match an item's text exactly.
    tTest->designChoice()->setCurrentIndex(tTest->designChoice()->findText(design));
    // Writing from row 0 with the rest replaced leaves exactly these ten lines. Group 1's mean is
    // 0.75 and group 2's is 2.33, hence the negative t in the tests below.
    tTest->dataBox(1)->cells()->writeLines(0, "0.7\n-1.6\n-0.2\n-1.2\n-0.1\n3.4\n3.7\n0.8\n0.0\n2.0\n", true);
    tTest->dataBox(2)->cells()->writeLines(0, "1.9\n0.8\n1.1\n0.1\n-0.1\n4.4\n5.5\n1.6\n4.6\n3.4\n", true);
    // The wait keeps the event loop turning until the results are in. It is an EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tTest->resultsPending(); }, 20000)) << "no results within 20 s";
    return tTest;
}

// One design and the exact texts it must produce. DF and t are strings because they are compared
// with the fields as shown, then parsed to work out the expected percentage.
struct TestInMain {
    const char* design;
    const char* note;
    const char* DF;
    const char* t;
};

class TTestInMainWindow : public CalculatorFixture, public testing::WithParamInterface<TestInMain> {};

// t and DF into the main window's fields, and Calculate there; a fractional
// DF rounded down, as the note beside the button says.
TEST_P(TTestInMainWindow, PutsTAndDFIntoTheMainWindowAndCalculates)
{
    const TestInMain& expected = GetParam();
    TTestWindow* tTest = SleepTest(expected.design);
    EXPECT_EQ(tTest->testInMainNote()->text(), expected.note);
    // click() does nothing on a disabled button, so the test stops here rather than fail on stale
    // fields below.
    ASSERT_TRUE(tTest->testInMainButton()->isEnabled());
    tTest->testInMainButton()->click();
    EXPECT_EQ(form().Edit1->text(), expected.DF);
    EXPECT_EQ(form().Edit3->text(), expected.t);
    // The expected percentage comes from the rounded DF and t in the fields, not from the t-test's
    // full-precision values. The format pads to four characters: a tail of 0.0014 becomes 0.14
    // percent and shows as 0.1 after a leading space.
    EXPECT_EQ(form().Edit4->text().toStdString(),
              Format("%4.1f", 100 * StudentLowerTail(QString(expected.DF).toInt(), QString(expected.t).toDouble())));
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1)) << "the main window in front";
    EXPECT_TRUE(boxes->boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(DFs, TTestInMainWindow,
                         testing::Values(TestInMain{"Paired", "DF 9", "9", "-4.0621"},
                                         TestInMain{"Two independent samples", "DF 17 (Welch's 17.776 rounded down)",
                                                    "17", "-1.8608"}));

using TTestGraphLink = CalculatorFixture;

// "See test graph" and Ctrl+G show the test's own graph, captioned with its
// sentence; an open graph follows the window's next results.
TEST_F(TTestGraphLink, ShowsTheTestsGraphAndFollowsItsNextResults)
{
    TTestWindow* tTest = SleepTest("Two independent samples");
    ASSERT_TRUE(tTest->seeTestGraphButton()->isEnabled());
    tTest->seeTestGraphButton()->click();
    TTestGraphWindow* graph = form().testGraphWindow();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph)) << "the t-test graph was never shown";
    // The caption keeps the fractional DF, 17.776 as 17.78, unlike the main window's 17. Its minus
    // is the typographic sign, not the hyphen used in the main window's field.
    EXPECT_TRUE(graph->Image1->accessibleDescription().startsWith("Welch's t(17.78) = −1.86, p = .079"))
        << graph->Image1->accessibleDescription().toStdString();

    // Only the design changes and the graph button is not pressed again, so the new caption must
    // come from the results reaching the open graph.
    tTest->designChoice()->setCurrentIndex(tTest->designChoice()->findText("Paired"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tTest->resultsPending(); }, 20000)) << "no results within 20 s";
    EXPECT_TRUE(graph->Image1->accessibleDescription().startsWith("Paired t(9) = −4.06"))
        << graph->Image1->accessibleDescription().toStdString();

    // Hidden so that its being exposed again can only come from Ctrl+G.
    graph->hide();
    FocusIn(tTest->field(TTestWindow::Confidence).edit());
    QTest::keyClick(tTest->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(graph)) << "Ctrl+G did not show the graph again";
    EXPECT_EQ(form().testGraphWindow(), graph) << "the same window again";
}

TEST_F(TTestOpening, ADFBeyondTheMainWindowsDisablesTheButtonAndSaysWhy)
{
    Form1->Button9Click();
    TTestWindow* tTest = Form1->tTestWindow();
    tTest->input()->setCurrentIndex(tTest->input()->findText("Summary figures"));
    // Both groups have the same size and spread, so the pooled and Welch formulas agree: 5000 +
    // 5000 - 2 = 9998, far above 2000.
    const std::pair<TTestWindow::Field, const char*> figures[] = {
        {TTestWindow::Group1N, "5000"}, {TTestWindow::Group1Mean, "1"},   {TTestWindow::Group1Spread, "2"},
        {TTestWindow::Group2N, "5000"}, {TTestWindow::Group2Mean, "1.1"}, {TTestWindow::Group2Spread, "2"}};
    for (const auto& [field, text] : figures)
        tTest->field(field).edit()->setText(text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tTest->resultsPending(); }, 20000)) << "no results within 20 s";
    EXPECT_FALSE(tTest->testInMainButton()->isEnabled());
    // The reason is checked twice: as the button's accessible description, for screen readers, and
    // as the visible note.
    EXPECT_EQ(tTest->testInMainButton()->accessibleDescription(), "DF 9998 is beyond the main window's 2000");
    EXPECT_EQ(tTest->testInMainNote()->text(), "DF 9998 is beyond the main window's 2000");
}

}  // namespace
