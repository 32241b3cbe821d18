// How the fields react to editing, clicking and leaving: a result never stays
// beside an input that no longer produced it, and the DF field is a whole
// number from 1 to 2000 once left.

#include <QApplication>
#include <QTest>
#include <map>

#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "ui/closing_window.h"
#include "ui/startup.h"

namespace {

using Fields = CalculatorFixture;

struct DFExitRow {
    const char* typed;
    const char* text;  // the DF field once left
    int df;
};

const DFExitRow kDFExitRows[] = {
    {"12.5", "12", 12},  // exact halves go to the even neighbour
    {"13.5", "14", 14},      {"2000.5", "2000", 2000},     {"0.5", "1", 1},       {"0.4", "1", 1},
    {"-7", "1", 1},          {"2500", "2000", 2000},       {"1e3", "1000", 1000}, {"10,0", "10", 10},
    {"10.0", "10", 10},      {"5000000000", "2000", 2000},  // beyond int: compared in full
    {"-5000000000", "1", 1}, {"1e300", "2000", 2000},       // beyond a 64-bit integer
    {" 7 ", "7", 7},
};

class DFFieldLeft : public CalculatorFixture, public testing::WithParamInterface<DFExitRow> {};

TEST_P(DFFieldLeft, BecomesAWholeNumberFromOneTo2000)
{
    const DFExitRow& row = GetParam();
    typeInto(form().Edit1, row.typed);
    pressTab();
    EXPECT_EQ(form().Edit1->text(), row.text);
    EXPECT_EQ(form().state.DF, row.df);
    EXPECT_TRUE(boxes->boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, DFFieldLeft, testing::ValuesIn(kDFExitRows));

TEST_F(Fields, LeavingAnUnchangedDFFieldKeepsTheResults)
{
    form().Edit1->setFocus();
    pressTab();
    EXPECT_EQ(form().Edit1->text(), "10");
    EXPECT_EQ(form().Edit4->text(), "95");
    EXPECT_EQ(form().LabeledEdit8->text(), "90");
    EXPECT_TRUE(form().Button3->isEnabled());
}

QLineEdit* DFField(TForm1& f)
{
    return f.Edit1;
}
QLineEdit* TField(TForm1& f)
{
    return f.Edit3;
}
QLineEdit* PcField(TForm1& f)
{
    return f.Edit5;
}

struct UnreadableRow {
    QLineEdit* (*field)(TForm1&);
    const char* typed;
    QLineEdit* (*clickedInto)(TForm1&);  // left by a click into this field; by Tab when null
    const char* message;
};

// After the box, the window is active again once the window system has said
// so: on X that takes a round trip through the server.
bool FocusComesBackTo(const QWidget* field)
{
    return QTest::qWaitFor([field] { return QApplication::focusWidget() == field; });
}

std::map<QString, QString> FieldTexts(const TForm1& form)
{
    std::map<QString, QString> texts;
    for (const QLineEdit* field : form.findChildren<QLineEdit*>())
        texts[field->objectName()] = field->text();
    return texts;
}

class UnreadableFieldLeft : public CalculatorFixture, public testing::WithParamInterface<UnreadableRow> {};

// An error box, and nothing else happens: the focus is back in the field as
// if it had never left, so the control it had moved to runs no handler of its
// own; the text stays for the user to mend; DF, the graph windows and every
// other field are as they were.
TEST_P(UnreadableFieldLeft, ShowsOneErrorBoxAndChangesNothing)
{
    const UnreadableRow& row = GetParam();
    QLineEdit* field = row.field(form());
    typeInto(field, row.typed);
    form().Edit6->setText("1.82");
    showGraphsThenFocus(field);
    const std::map<QString, QString> before = FieldTexts(form());

    if (row.clickedInto)
        click(row.clickedInto(form()));
    else
        pressTab();

    ASSERT_EQ(boxes->texts(), QStringList{row.message});
    EXPECT_EQ(boxes->boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(FocusComesBackTo(field)) << "the focus did not come back to " << field->objectName().toStdString();
    EXPECT_EQ(FieldTexts(form()), before);
    EXPECT_EQ(form().state.DF, 10);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_TRUE(Form5->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnreadableFieldLeft,
    testing::Values(UnreadableRow{DFField, "abc", nullptr, "'abc' is not a valid floating point value."},
                    UnreadableRow{DFField, "", nullptr, "'' is not a valid floating point value."},
                    UnreadableRow{DFField, "abc", TField, "'abc' is not a valid floating point value."},
                    UnreadableRow{DFField, "abc", PcField, "'abc' is not a valid floating point value."},
                    UnreadableRow{PcField, "x9", nullptr, "'x9' is not a valid floating point value."},
                    UnreadableRow{PcField, "x9", TField, "'x9' is not a valid floating point value."},
                    UnreadableRow{PcField, "x9", DFField, "'x9' is not a valid floating point value."}));

// The user types letters into the DF field and clicks Calculate: the exit
// fails, and its box is the only one; the click does not run the command.
TEST_F(Fields, ClickingACommandAfterABadDFShowsOneBoxAndRunsNothing)
{
    for (auto button : {&TForm1::Button1, &TForm1::Button2, &TForm1::Button5}) {
        startWith('.');
        QPushButton* command = form().*button;
        typeInto(form().Edit1, "abc");
        click(command);
        EXPECT_EQ(boxes->texts(), QStringList{"'abc' is not a valid floating point value."})
            << command->objectName().toStdString();
        EXPECT_TRUE(FocusComesBackTo(form().Edit1)) << "the focus did not come back to the DF field";
        EXPECT_FALSE(command->isDown());
        // A later click on the same button works as usual (and meets the bad DF).
        click(command);
        EXPECT_EQ(boxes->boxes().size(), 2u);
    }
}

TEST_F(Fields, LeavingThePcFieldRewritesItWithTwoDecimals)
{
    struct Row {
        char separator;
        const char* typed;
        const char* text;
    } const rows[] = {{'.', "95", "95.00"},
                      {'.', "150", "150.00"},
                      {',', "95", "95,00"},
                      {',', "97.5", "97,50"},
                      {'.', "1e-400", "0.00"}};
    for (const Row& row : rows) {
        startWith(row.separator);
        typeInto(form().Edit5, row.typed);
        pressTab();
        EXPECT_EQ(form().Edit5->text(), row.text) << row.typed;
    }
}

TEST_F(Fields, TabbingThroughThePcFieldAtStartUpEmptiesTheTResult)
{
    form().Edit5->setFocus();
    pressTab();
    EXPECT_EQ(form().Edit5->text(), "95.00");
    EXPECT_EQ(form().Edit6->text(), "");
    EXPECT_FALSE(form().Button4->isEnabled());
    form().Edit5->setFocus();
    pressTab();  // 95.00 again: no change
    EXPECT_EQ(form().Edit5->text(), "95.00");
}

// What each input's change empties and disables, and what it leaves alone.
TEST_F(Fields, EditingAnInputClearsExactlyTheResultsBuiltOnIt)
{
    struct Row {
        QLineEdit* input;
        std::vector<QLineEdit*> cleared;
        std::vector<QPushButton*> disabled;
    };
    TForm1& f = form();
    const Row rows[] = {
        {f.Edit1, {f.Edit4, f.Edit6, f.LabeledEdit8}, {f.Button3, f.Button4, f.Button7}},
        {f.Edit3, {f.Edit4}, {f.Button3}},
        {f.Edit5, {f.Edit6}, {f.Button4}},
        {f.LabeledEdit7, {f.LabeledEdit8}, {f.Button7}},
        {f.LabeledEdit9, {f.LabeledEdit8}, {f.Button7}},
    };
    for (const Row& row : rows) {
        f.InitialSettings();
        row.input->setText(row.input->text() + "1");
        for (QLineEdit* result : {f.Edit4, f.Edit6, f.LabeledEdit8}) {
            const bool cleared = std::find(row.cleared.begin(), row.cleared.end(), result) != row.cleared.end();
            EXPECT_EQ(result->text().isEmpty(), cleared)
                << row.input->objectName().toStdString() << " -> " << result->objectName().toStdString();
        }
        for (QPushButton* button : {f.Button3, f.Button4, f.Button7}) {
            const bool disabled = std::find(row.disabled.begin(), row.disabled.end(), button) != row.disabled.end();
            EXPECT_EQ(!button->isEnabled(), disabled)
                << row.input->objectName().toStdString() << " -> " << button->objectName().toStdString();
        }
    }
}

TEST_F(Fields, EditingALimitKeepsTheDensityGraphOnScreen)
{
    showGraphsThenFocus(form().LabeledEdit9);
    typeInto(form().LabeledEdit9, "2");
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_FALSE(form().Button7->isEnabled());
}

// A click into the DF field hides both graphs (see the graph-hiding table); entering it is no click.
TEST_F(Fields, TabbingIntoTheDFFieldHidesNothing)
{
    showGraphsThenFocus(form().Button7);
    pressTab();  // into the DF field, the tab order wraps round
    ASSERT_EQ(QApplication::focusWidget(), form().Edit1);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_TRUE(Form5->isVisible());
}

TEST_F(Fields, AWindowLosingActivationIsNoLeavingOfAField)
{
    typeInto(form().Edit1, "abc");
    Form2->show();
    Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    EXPECT_TRUE(boxes->boxes().empty());
    EXPECT_EQ(form().Edit1->text(), "abc");
}

}  // namespace
