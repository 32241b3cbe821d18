// The T-to-Pc panel, driven as a user drives it: type DF and T, press
// Calculate, read the Pc field.

#include <cmath>

#include "calculator_fixture.h"
#include "ui/startup.h"

namespace {

struct TToPcRow {
    const char* df;
    const char* t;
    const char* pc;  // as shown on a system whose separator is a point
};

// Rows from the calculator's reference examples; the expected texts follow
// from P(X < T) of Student's t-distribution, "%4.1f" of the percentage.
const TToPcRow kTToPcRows[] = {
    {"10", "1.81", "95.0"},     {"10", "-1.81", " 5.0"},  // one leading blank: the minimum width is 4
    {"10", "0", "50.0"},        {"10", "2.228", "97.5"}, {"1", "1", "75.0"},  // Cauchy: 1/2 + arctan(1)/pi
    {"1", "12.706", "97.5"},    {"2", "2", "90.8"},      {"3", "1", "80.4"},
    {"300", "1.96", "97.5"},    {"500", "1.96", "97.5"},  // computed with DF 300
    {"10", "1000000", "100.0"},                           // longer than the minimum width: kept whole
    {"10", "-1000000", " 0.0"},                           // rounds to zero: no minus sign
};

class TToPcThroughTheWindow : public CalculatorFixture,
                              public testing::WithParamInterface<std::tuple<TToPcRow, char>> {};

TEST_P(TToPcThroughTheWindow, ShowsTheCumulativeProbability)
{
    const auto& [row, separator] = GetParam();
    startWith(separator);
    typeInto(form().Edit1, row.df);
    typeInto(form().Edit3, Localised(row.t));
    click(form().Button1);

    EXPECT_EQ(form().Edit4->text(), Localised(row.pc));
    EXPECT_TRUE(form().Button3->isEnabled());
    EXPECT_EQ(form().Edit1->text(), row.df) << "the DF field keeps its text";
    EXPECT_TRUE(boxes->boxes().empty());
    // What the command leaves: the DF it computed with, |T| and the sign of T.
    EXPECT_EQ(form().state.DF, std::min(QByteArray(row.df).toInt(), 300));
    EXPECT_EQ(form().state.TValue, std::abs(QByteArray(row.t).toDouble()));
    EXPECT_EQ(form().state.NegativeT, row.t[0] == '-');
}

INSTANTIATE_TEST_SUITE_P(Rows, TToPcThroughTheWindow,
                         testing::Combine(testing::ValuesIn(kTToPcRows), testing::Values('.', ',')));

// A number typed with either separator is read, whatever the system's is.
struct EntryRow {
    char systemSeparator;
    const char* typed;
    const char* shown;  // the Pc field after Calculate at DF 10
};

const EntryRow kEntryRows[] = {
    {'.', "1,81", "95.0"},   {',', "1.81", "95,0"},    {'.', " 1.81 ", "95.0"},
    {'.', "+1.81", "95.0"},  {'.', "1.81e1", "100.0"},  // 18.1
    {'.', "181E-2", "95.0"},
};

class NumberEntryThroughTheWindow : public CalculatorFixture, public testing::WithParamInterface<EntryRow> {};

TEST_P(NumberEntryThroughTheWindow, ReadsEitherSeparatorAndLeavesTheSystemsInForce)
{
    const EntryRow& row = GetParam();
    startWith(row.systemSeparator);
    typeInto(form().Edit3, row.typed);
    click(form().Button1);
    EXPECT_EQ(form().Edit4->text(), row.shown);
    EXPECT_EQ(DecimalSeparator, row.systemSeparator);
    EXPECT_TRUE(boxes->boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberEntryThroughTheWindow, testing::ValuesIn(kEntryRows));

// Texts that are no number: one error box, and the command changes nothing.
struct BadEntryRow {
    const char* typed;
    const char* message;
};

const BadEntryRow kBadEntryRows[] = {
    {"abc", "'abc' is not a valid floating point value."},
    {"", "'' is not a valid floating point value."},
    {"1.234,5", "'1.234,5' is not a valid floating point value."},
    {"1e400", "Floating point overflow."},
};

class BadEntryThroughTheWindow : public CalculatorFixture,
                                 public testing::WithParamInterface<std::tuple<BadEntryRow, char>> {};

TEST_P(BadEntryThroughTheWindow, ShowsOneErrorBoxAndChangesNothing)
{
    const auto& [row, separator] = GetParam();
    startWith(separator);
    click(form().Button1);  // a first result, to see that a failure keeps it
    const QString before = form().Edit4->text();

    typeInto(form().Edit3, row.typed);
    form().Edit4->setText(before);  // typing cleared it; a failed command must not touch it
    form().Button3->setEnabled(false);
    click(form().Button1);

    ASSERT_EQ(boxes->boxes().size(), 1u);
    EXPECT_EQ(boxes->boxes()[0].text, row.message);
    EXPECT_EQ(boxes->boxes()[0].title, "Student's t-test calculator");
    EXPECT_EQ(boxes->boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(form().Edit4->text(), before);
    EXPECT_FALSE(form().Button3->isEnabled());
    EXPECT_EQ(form().Edit3->text(), row.typed) << "what the user typed stays";
    EXPECT_EQ(DecimalSeparator, separator);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadEntryThroughTheWindow,
                         testing::Combine(testing::ValuesIn(kBadEntryRows), testing::Values('.', ',')));

}  // namespace
