// The window of critical values from the calculator: its button in the
// Pc-to-T panel, Ctrl+T in every window, one window brought to the front
// again and again, its Pc from the panel and its marked row from the DF field.

#include <QLabel>
#include <QTest>

#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "table/critical_values_model.h"
#include "table/critical_values_view.h"
#include "table/critical_values_window.h"
#include "ui/startup.h"

namespace {

using TableWindow = CalculatorFixture;

// Shown and active, within a bound.
void ExpectInFront(QWidget* window, const char* from)
{
    ASSERT_NE(window, nullptr) << "no table window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the table window did not come to the front from " << from;
}

TEST_F(TableWindow, ItsButtonTakesThePanelsFreeCornerAndMovesNothing)
{
    QPushButton* button = form().Button8;
    EXPECT_EQ(button->parentWidget(), form().Panel2);
    EXPECT_EQ(button->geometry(), QRect(16, 112, 81, 25));
    EXPECT_EQ(button->text(), "t table");
    EXPECT_TRUE(form().Panel2->rect().contains(button->geometry()));
    for (const QWidget* other : form().Panel2->findChildren<QWidget*>()) {
        if (other != button) {
            EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
        }
    }
    EXPECT_EQ(form().Button4->geometry(), QRect(104, 112, 81, 25));
}

TEST_F(TableWindow, OpensFromItsButtonAndCtrlTInEveryWindowAlwaysTheSameOne)
{
    click(form().Button8);
    CriticalValuesWindow* table = form().tableWindow();
    ExpectInFront(table, "the button");

    table->close();
    ASSERT_FALSE(table->isVisible());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1)) << "the main window did not become active";
    QTest::keyClick(Form1->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(form().tableWindow(), table) << "the same window again";
    ExpectInFront(table, "Ctrl+T in the main window");

    click(form().Button3);
    click(form().Button7);
    for (GraphWindow* graph : {static_cast<GraphWindow*>(Form4), static_cast<GraphWindow*>(Form5)}) {
        SCOPED_TRACE(graph->objectName().toStdString());
        graph->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(graph)) << "the graph window did not become active";
        QTest::keyClick(graph->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        ExpectInFront(table, "Ctrl+T in a graph window");
    }
    EXPECT_EQ(form().tableWindow(), table);
}

TEST_F(TableWindow, StartsFromThePanelsPcUntilItsOwnIsTyped)
{
    typeInto(form().Edit5, "97.5");
    click(form().Button8);  // leaving the field writes 97.50
    CriticalValuesWindow* table = form().tableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->pcField()->text(), "97.50");
    EXPECT_EQ(table->model()->cellText(9, CriticalValuesModel::kUserColumn), "2.228") << "DF 10";

    form().Edit5->setText("abc");  // not left, so no error box
    click(form().Button8);
    EXPECT_EQ(table->pcField()->text(), "97.50") << "no Pc in the panel: the table's stays";

    typeInto(table->pcField(), "90");
    typeInto(form().Edit5, "99");
    click(form().Button8);
    EXPECT_EQ(table->pcField()->text(), "90") << "what the user typed stays";
    EXPECT_TRUE(boxes->boxes().empty());
}

// Whatever Pc the panel holds, Ctrl+T opens the table with it, and no cell
// fails, nor does a change of the DF field; a Pc the table cannot take
// leaves its column as it was. The cell at DF 1 from mpmath: -cot(pi 1e-22).
TEST_F(TableWindow, OpensWithAnyPcOfThePanelAndNoCellFails)
{
    const struct {
        const char* panel;
        const char* field;  // the table's Pc field afterwards
    } rows[] = {
        {"1e-20", "1e-20"}, {"4.9e-324", "1e-20"}, {"99.99999999999999", "99.99999999999999"}, {"1e-310", "1e-310"}};
    for (const auto& [panel, field] : rows) {
        SCOPED_TRACE(panel);
        form().Edit5->setText(panel);  // not left, so the panel says nothing of it
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1)) << "the main window did not become active";
        QTest::keyClick(Form1->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        CriticalValuesWindow* table = form().tableWindow();
        ExpectInFront(table, "Ctrl+T");
        EXPECT_EQ(table->pcField()->text(), field);
        for (const char* DF : {"1", "2000"}) {
            typeInto(form().Edit1, DF);
            table->view()->viewport()->repaint();
        }
    }
    CriticalValuesWindow* table = form().tableWindow();
    table->pcField()->setText("1e-20");
    EXPECT_EQ(table->model()->cellText(0, CriticalValuesModel::kUserColumn), "-3.183E+21");
    EXPECT_TRUE(boxes->boxes().empty()) << "nothing failed";
}

TEST_F(TableWindow, MarksTheDFFieldsRowAsTheFieldChanges)
{
    click(form().Button8);
    CriticalValuesWindow* table = form().tableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->currentRow(), 9) << "DF 10 at start";
    const struct {
        const char* typed;
        std::optional<int> row;
    } rows[] = {{"250", 249},           {"abc", std::nullopt}, {"2000", 1999},
                {"3000", std::nullopt}, {"", std::nullopt},    {"1", 0}};
    for (const auto& [typed, row] : rows) {
        SCOPED_TRACE(typed);
        typeInto(form().Edit1, typed);
        EXPECT_EQ(table->model()->currentRow(), row);
    }
    EXPECT_TRUE(boxes->boxes().empty()) << "no valid DF fails nothing";
}

}  // namespace
