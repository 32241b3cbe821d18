// The graph buttons: the windows they open, what they clear, and the picture
// they put in the window.

#include <QApplication>
#include <QTest>

#include "calc/distribution_tables.h"
#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "ui/startup.h"

namespace {

using GraphButtons = CalculatorFixture;

constexpr QRgb kRed = 0xFFFF0000;

// The rows of column `x` of the picture that the red marker covers.
std::pair<int, int> MarkerRows(const QImage& picture, int x)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixel(x, y) == kRed) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return {top, bottom};
}

TEST_F(GraphButtons, SeeGraphOfTheTPanelDrawsItsMarkerAndDropsTheOtherResult)
{
    click(form().Button1);  // DF 10, T 1.81: Pc 95.0
    click(form().Button3);

    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(form().Edit6->text(), "");
    EXPECT_FALSE(form().Button4->isEnabled());
    EXPECT_TRUE(form().state.GraphFromT);
    const QImage picture = Form4->Image1->picture();
    ASSERT_EQ(picture.size(), QSize(481, 321));
    // Column 70 + round(5.81 * 45) = 331, from the x axis (row 260) up to row
    // 260 - round(0.95 * 190) = 80, the end row itself left out; dotted, so
    // the top dash ends within one dash period below it.
    const auto [top, bottom] = MarkerRows(picture, 331);
    EXPECT_GE(top, 81);
    EXPECT_LE(top, 86);
    EXPECT_EQ(bottom, 260);
}

TEST_F(GraphButtons, SeeGraphOfThePcPanelMarksItsOwnValues)
{
    typeInto(form().Edit5, "5");
    click(form().Button2);  // T -1.82
    ASSERT_EQ(form().Edit6->text(), "-1.82");
    click(form().Button4);

    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(form().Edit4->text(), "");
    EXPECT_FALSE(form().Button3->isEnabled());
    EXPECT_FALSE(form().state.GraphFromT);
    // Column 70 + round(2.18 * 45) = 168; Pc 5 % is below 10 %: solid, two
    // pixels wide, from row 260 up to row 260 - round(9.5) = 250, left out.
    const QImage picture = Form4->Image1->picture();
    EXPECT_EQ(MarkerRows(picture, 168), std::make_pair(251, 260));
}

TEST_F(GraphButtons, SeeIntervalGraphOpensTheDensityWindowAndRepaintsItInPlace)
{
    click(form().Button7);
    ASSERT_TRUE(Form5->isVisible());
    const QImage first = Form5->Image1->picture();
    const QPoint place = Form5->pos();
    EXPECT_EQ(first.size(), QSize(481, 321));

    Form1->activateWindow();
    typeInto(form().LabeledEdit9, "3");
    click(form().Button5);
    click(form().Button7);
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(Form5->pos(), place);
    EXPECT_NE(Form5->Image1->picture(), first);
}

// What drawing the density graph leaves: its x range, and the limits it read,
// L raised to the left end of the range; a text it cannot read ends it there.
TEST_F(GraphButtons, SeeIntervalGraphLeavesTheRangeAndTheLimits)
{
    const struct {
        const char* lower;
        const char* upper;
        const char* probability;
        double lowerLeft;
        double upperLeft;
        bool shown;
    } rows[] = {
        {"-5", "5", "90", -4, 5, true},          // U is not clamped
        {"-1,5", "2.5", "90", -1.5, 2.5, true},  // either separator
        {"abc", "1", "90", 7, 7, false},         // nothing read yet
        {"-1", "abc", "90", -1, 7, false},
        {"-5", "2", "abc", -5, 2, false},  // the probability is read last, before L is raised
    };
    for (const auto& row : rows) {
        startWith('.');
        form().LabeledEdit7->setText(row.lower);
        form().LabeledEdit9->setText(row.upper);
        form().LabeledEdit8->setText(row.probability);
        form().Button7->setEnabled(true);
        form().state.LowerLimit = form().state.UpperLimit = 7;
        click(form().Button7);
        EXPECT_EQ(Form5->isVisible(), row.shown) << row.lower << " " << row.upper << " " << row.probability;
        EXPECT_EQ(form().state.XMin, -4.0);
        EXPECT_EQ(form().state.XMax, 4.0);
        EXPECT_EQ(form().state.LowerLimit, row.lowerLeft) << row.lower << " " << row.upper << " " << row.probability;
        EXPECT_EQ(form().state.UpperLimit, row.upperLeft) << row.lower << " " << row.upper << " " << row.probability;
    }
}

// The tables stay in the window between presses; every press of any graph
// button rebuilds all three for the DF now in the field, so a picture never
// draws from the tables of an earlier DF.
TEST_F(GraphButtons, EveryPressRebuildsTheTablesForTheDFInTheField)
{
    using Button = QPushButton* TForm1::*;
    const struct {
        const char* df;
        int tablesDF;
        Button command;  // writes the result that enables the graph button
        Button graph;
    } presses[] = {
        {"1", 1, &TForm1::Button1, &TForm1::Button3},
        {"10", 10, &TForm1::Button5, &TForm1::Button7},
        {"2", 2, &TForm1::Button2, &TForm1::Button4},
        {"500", 300, &TForm1::Button1, &TForm1::Button3},
    };
    for (const auto& press : presses) {
        Form1->activateWindow();
        typeInto(form().Edit1, press.df);
        click(form().*press.command);
        click(form().*press.graph);
        const DistributionTables expected = MakeProbs(press.tablesDF);
        const DistributionTables& tables = form().state.tables;
        EXPECT_TRUE(tables.XTable == expected.XTable) << "DF " << press.df;
        EXPECT_TRUE(tables.ProbTable == expected.ProbTable) << "DF " << press.df;
        EXPECT_TRUE(tables.DensTable == expected.DensTable) << "DF " << press.df;
    }
}

// The DF field shows the curve of DF 300 for any larger DF, as the tables do.
TEST_F(GraphButtons, DFAbove300DrawsTheCurveOf300)
{
    const auto pictureFor = [this](const char* df) {
        typeInto(form().Edit1, df);
        click(form().Button1);
        click(form().Button3);
        QImage picture = Form4->Image1->picture();
        Form1->activateWindow();
        return picture;
    };
    const QImage at300 = pictureFor("300");
    const QImage at500 = pictureFor("500");
    // The table builder leaves the DF it used and its last grid value, 3.996.
    EXPECT_EQ(form().state.DF, 300);
    EXPECT_EQ(form().state.TValue, static_cast<double>(999 * 0.004L));
    // Only the header text differs: compare the plot below it.
    const QRect plot(60, 60, 400, 210);
    EXPECT_EQ(at300.copy(plot), at500.copy(plot));
    EXPECT_NE(at300, at500);
}

}  // namespace
