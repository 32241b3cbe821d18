// The interval panel, driven through the window.

#include "calc/interval_probability.h"
#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "ui/startup.h"

namespace {

struct IntervalRow {
    const char* df;
    const char* lower;
    const char* upper;
    const char* probability;  // point separator
};

const IntervalRow kIntervalRows[] = {
    {"10", "-1.81", "1.81", "90.0"},  // the start-up example
    {"10", "0", "1.81", "45.0"},       {"10", "-3.99", "3.99", "99.7"}, {"1", "-1", "1", "50.0"},
    {"2", "-1", "1", "57.7"},          {"3", "-1", "1", "60.9"},        {"300", "-1.96", "1.96", "94.9"},
    {"500", "-1.96", "1.96", "94.9"},   // DF as typed, not lowered to 300
    {"2000", "-1.96", "1.96", "95.0"},  // products in extended range
    {"10", "1", "1.0001", " 0.0"},      // a very narrow interval
};

class IntervalThroughTheWindow : public CalculatorFixture,
                                 public testing::WithParamInterface<std::tuple<IntervalRow, char>> {};

TEST_P(IntervalThroughTheWindow, ShowsTheIntervalProbability)
{
    const auto& [row, separator] = GetParam();
    startWith(separator);
    typeInto(form().Edit1, row.df);
    typeInto(form().LabeledEdit7, Localised(row.lower));
    typeInto(form().LabeledEdit9, Localised(row.upper));
    click(form().Button5);

    EXPECT_EQ(form().LabeledEdit8->text(), Localised(row.probability));
    EXPECT_TRUE(form().Button7->isEnabled());
    EXPECT_TRUE(boxes->boxes().empty());
    // What the command leaves: the limits, the DF field's value unchanged and the sign of U.
    EXPECT_EQ(form().state.LowerLimit, QByteArray(row.lower).toDouble());
    EXPECT_EQ(form().state.UpperLimit, QByteArray(row.upper).toDouble());
    EXPECT_EQ(form().state.DF, QByteArray(row.df).toInt());
    EXPECT_FALSE(form().state.NegativeT);
}

INSTANTIATE_TEST_SUITE_P(Rows, IntervalThroughTheWindow,
                         testing::Combine(testing::ValuesIn(kIntervalRows), testing::Values('.', ',')));

// Only the first check that fails is reported; the fields it names are emptied.
struct RefusedRow {
    const char* lower;
    const char* upper;
    const char* message;
    const char* lowerAfter;
    const char* upperAfter;
};

const RefusedRow kRefusedRows[] = {
    {"abc", "1", "The value of L is not a valid real", "abc", "1"},
    {"1e400", "1", "The value of L is not a valid real", "1e400", "1"},
    {"9", "abc", "The value of U is not a valid real", "9", "abc"},  // U is read before L's range is tested
    {"-4", "1", "The value of L must be > -4 and < +4)", "", "1"},
    {"4", "5", "The value of L must be > -4 and < +4)", "", "5"},
    {"1", "4", "The value of U must be > -4 and < +4)", "1", ""},
    {"-1", "-4", "The value of U must be > -4 and < +4)", "-1", ""},
    {"1", "1", "The value of L must be smaller than the value of U)", "", ""},
    {"2", "1", "The value of L must be smaller than the value of U)", "", ""},
};

class RefusedInterval : public CalculatorFixture, public testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedInterval, ShowsTheFirstFailedCheckAndEmptiesItsFields)
{
    const RefusedRow& row = GetParam();
    typeInto(form().LabeledEdit7, row.lower);
    typeInto(form().LabeledEdit9, row.upper);
    click(form().Button5);

    EXPECT_EQ(boxes->texts(), QStringList{row.message});
    ASSERT_EQ(boxes->boxes().size(), 1u);
    EXPECT_EQ(boxes->boxes()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(form().LabeledEdit7->text(), row.lowerAfter);
    EXPECT_EQ(form().LabeledEdit9->text(), row.upperAfter);
    EXPECT_EQ(form().LabeledEdit8->text(), "");
    EXPECT_FALSE(form().Button7->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedInterval, testing::ValuesIn(kRefusedRows));

using Interval = CalculatorFixture;

// The range messages name the limit that the check applies: a limit on it is refused.
TEST_F(Interval, RangeMessagesNameTheLimitChecked)
{
    const QString limit = QString::number(kIntervalLimit);
    using Field = FieldEdit* TForm1::*;
    const struct {
        Field field;
        const char* name;
    } limits[] = {{&TForm1::LabeledEdit7, "L"}, {&TForm1::LabeledEdit9, "U"}};
    for (const auto& [field, name] : limits) {
        startWith('.');
        typeInto(form().*field, limit);
        click(form().Button5);
        EXPECT_EQ(boxes->texts().join('\n').toStdString(),
                  QStringLiteral("The value of %1 must be > -%2 and < +%2)").arg(name, limit).toStdString());
    }
}

TEST_F(Interval, UnreadableLimitPutsTheStartUpSeparatorBackInForce)
{
    startWith(',');
    DecimalSeparator = '.';  // as if the regional settings had changed meanwhile
    typeInto(form().LabeledEdit7, "abc");
    click(form().Button5);
    EXPECT_EQ(DecimalSeparator, ',');
}

}  // namespace
