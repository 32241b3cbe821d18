// The Pc-to-T panel, driven through the window.

#include "calc/pc_to_t.h"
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
}

INSTANTIATE_TEST_SUITE_P(Rows, PcToTThroughTheWindow,
                         testing::Combine(testing::ValuesIn(kPcToTRows), testing::Values('.', ',')));

// A Pc that no t-value reaches is refused before the search, with a message,
// instead of a made-up result.
class PcOutOfRange : public CalculatorFixture, public testing::WithParamInterface<const char*> {};

TEST_P(PcOutOfRange, IsRefusedAndTheResultStaysAsItWas)
{
    typeInto(form().Edit5, GetParam());
    click(form().Button2);
    EXPECT_EQ(boxes->texts(), QStringList{kPcOutOfRangeMessage});
    EXPECT_EQ(boxes->boxes()[0].title, "Student's t-test calculator");
    EXPECT_EQ(form().Edit6->text(), "") << "emptied when Pc was edited, and not written since";
    EXPECT_FALSE(form().Button4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Rows, PcOutOfRange, testing::Values("100", "0", "-5", "150"));

}  // namespace
