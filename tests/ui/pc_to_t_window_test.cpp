// The Pc-to-T panel, driven through the window.

#include <cmath>

#include "calc/number_format.h"
#include "calc/search_grid.h"
#include "calculator_fixture.h"

namespace {

struct PcToTRow {
    const char* df;
    const char* pc;
    const char* t;  // the T field afterwards, point separator
};

// The search stops at the first grid point above the exact critical value, so
// the last decimal can be one above the exact value rounded (1.82 for 1.81246).
const PcToTRow kPcToTRows[] = {
    {"10", "95", "1.82"}, {"10", "97.5", "2.23"},    {"10", "99", "2.76"},    {"10", "5", "-1.82"},
    {"10", "50", "0.00"}, {"10", "49.9999", "0.00"},  // the Pc field rounds it to 50.00 when left
    {"1", "95", "6.32"},  {"1", "97.5", "12.71"},    {"1", "99", "31.84"},    {"2", "95", "2.92"},
    {"3", "95", "2.36"},  {"300", "97.5", "1.97"},   {"500", "97.5", "1.97"},  // computed with DF 300
};

class PcToTThroughTheWindow : public CalculatorFixture,
                              public testing::WithParamInterface<std::tuple<PcToTRow, char>> {};

TEST_P(PcToTThroughTheWindow, ShowsTheCriticalTValue)
{
    const auto& [row, separator] = GetParam();
    startWith(separator);
    typeInto(form().Edit1, row.df);
    typeInto(form().Edit5, Localised(row.pc));
    click(form().Button2);

    EXPECT_EQ(form().Edit6->text(), Localised(row.t));
    EXPECT_TRUE(form().Button4->isEnabled());
    EXPECT_EQ(form().Edit1->text(), row.df);
    EXPECT_TRUE(boxes->boxes().empty());
    // What the command leaves: the DF it searched with, the two-sided target
    // |2p - 1| and the signed t-value.
    EXPECT_EQ(form().state.DF, std::min(QByteArray(row.df).toInt(), 300));
    EXPECT_NEAR(form().state.PcValue, std::abs(QByteArray(row.pc).toDouble() / 50 - 1), 1e-5);
    EXPECT_NEAR(form().state.TValue, QByteArray(row.t).toDouble(), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Rows, PcToTThroughTheWindow,
                         testing::Combine(testing::ValuesIn(kPcToTRows), testing::Values('.', ',')));

// A Pc that no t-value reaches is refused before the search, with a message,
// instead of a made-up result.
class PcOutOfRange : public CalculatorFixture, public testing::WithParamInterface<const char*> {};

TEST_P(PcOutOfRange, IsRefusedAndTheResultStaysAsItWas)
{
    form().state.TValue = -7.25;
    typeInto(form().Edit5, GetParam());
    click(form().Button2);
    EXPECT_EQ(boxes->texts(), QStringList{"The value of Pc must be > 0 and < 100"});
    EXPECT_EQ(form().state.TValue, -7.25);
    EXPECT_EQ(boxes->boxes()[0].title, "Student's t-test calculator");
    EXPECT_EQ(form().Edit6->text(), "") << "emptied when Pc was edited, and not written since";
    EXPECT_FALSE(form().Button4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Rows, PcOutOfRange, testing::Values("100", "0", "-5", "150"));

using PcToT = CalculatorFixture;

// At DF 1 a Pc this close to 100 lies beyond every grid point; the message names
// the last one. Typed, the Pc would be rounded to 100.00 on leaving its field.
TEST_F(PcToT, ATargetBeyondTheGridNamesItsLastValue)
{
    typeInto(form().Edit1, "1");
    form().Edit5->setText("99.99999");
    click(form().Button2);
    const std::string last = Format("%1.1f", SearchGridValue(kSearchPasses));
    EXPECT_EQ(boxes->texts().join('\n').toStdString(), "No t-value up to " + last + " reaches this Pc");
    EXPECT_EQ(form().Edit6->text(), "") << "emptied when Pc was set, and not written since";
}

}  // namespace
