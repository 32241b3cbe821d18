#include "calc/pc_to_t.h"

#include "calc/search_grid.h"
#include "tests/support/literal_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FoundRow {
    int fieldDF;
    double pc;
    double shown;  // what "%4.2f" makes of the t-value
    int pass;      // the pass at which the search stops
};

// The Pc-to-T panel's documented cases (DF field, Pc field, T shown, stopping pass).
constexpr FoundRow kFoundRows[] = {
    {10, 95, 1.82, 602},  // T = 1.81503; the exact critical value is 1.81246
    {10, 97.5, 2.23, 668},  {10, 99, 2.76, 743},    {10, 5, -1.82, 602},  // below 50: the same search, negative sign
    {10, 50, 0.00, 1},                                                    // target 0: T = 0.00001, positive
    {10, 49.9999, 0.00, 1},                                               // T = -0.00001
    {1, 95, 6.32, 1124},    {1, 97.5, 12.71, 1594}, {1, 99, 31.84, 2523},
    {1, 99.5, 63.67, 3568},  // documented pass; T = 0.000005 * 3568 * 3569 = 63.67096
    {2, 95, 2.92, 764},     {3, 95, 2.36, 686},     {300, 97.5, 1.97, 627},
    {500, 97.5, 1.97, 627},  // lowered to 300
};

class PcToTFound : public testing::TestWithParam<FoundRow> {};

TEST_P(PcToTFound, StopsAtTheDocumentedPass)
{
    const FoundRow& row = GetParam();
    CalculatorState state;
    const PcToTOutcome outcome = PcToT(state, row.fieldDF, row.pc);
    ASSERT_EQ(outcome.status, PcToTStatus::Found);
    EXPECT_EQ(outcome.pass, row.pass);
    EXPECT_EQ(std::abs(outcome.t), SearchGridValue(row.pass));
    EXPECT_EQ(std::signbit(outcome.t), row.pc < 50);
    EXPECT_NEAR(outcome.t, row.shown, 0.005);
    EXPECT_EQ(state.TValue, outcome.t);
    EXPECT_EQ(state.DF, std::min(row.fieldDF, 300));
}

INSTANTIATE_TEST_SUITE_P(DocumentedCases, PcToTFound, testing::ValuesIn(kFoundRows));

// The target is the two-sided probability of |T|: 2p - 1 above the median, 1 - 2p at or below it.
TEST(PcToTCommand, LeavesTheTwoSidedTargetInPcValue)
{
    const struct {
        double pc;
        double target;
    } rows[] = {{95, 0.9}, {5, 0.9}, {50, 0}, {75, 0.5}, {0.01, 0.9998}, {99.99, 0.9998}};
    for (const auto& row : rows) {
        CalculatorState state;
        PcToT(state, 10, row.pc);
        EXPECT_NEAR(state.PcValue, row.target, 1e-15) << "Pc = " << row.pc;
    }
}

constexpr double kUntouched = -7.25;  // a TValue that no outcome writes

struct RefusedRow {
    const char* why;
    int fieldDF;
    double pc;
    PcToTStatus status;
};

// Cases without a t-value: the guard on DF, the range of Pc (checked after it), and
// targets that no grid point up to 1250002.5 exceeds.
const RefusedRow kRefusedRows[] = {
    {"DF zero", 0, 95, PcToTStatus::DFNotPositive},
    {"DF negative, Pc also out of range", -3, 100, PcToTStatus::DFNotPositive},
    {"Pc 0", 10, 0, PcToTStatus::PcOutOfRange},
    {"Pc 100 (rounding would let A pass 1 and show 105.00)", 10, 100, PcToTStatus::PcOutOfRange},
    {"Pc negative", 10, -5, PcToTStatus::PcOutOfRange},
    {"Pc above 100", 10, 250, PcToTStatus::PcOutOfRange},
    {"Pc not a number", 10, std::numeric_limits<double>::quiet_NaN(), PcToTStatus::PcOutOfRange},
    {"DF 1, Pc within 0.00003 of 100", 1, 99.99999, PcToTStatus::NotReached},
    {"DF 1, Pc within 0.00003 of 0", 1, 0.00001, PcToTStatus::NotReached},
};

class PcToTRefused : public testing::TestWithParam<RefusedRow> {};

TEST_P(PcToTRefused, ReportsWhyAndLeavesTValue)
{
    const RefusedRow& row = GetParam();
    CalculatorState state;
    state.TValue = kUntouched;
    EXPECT_EQ(PcToT(state, row.fieldDF, row.pc).status, row.status) << row.why;
    // Only a search that ran to its end moves TValue: to the last grid point.
    EXPECT_EQ(state.TValue, row.status == PcToTStatus::NotReached ? SearchGridValue(kSearchPasses) : kUntouched)
        << row.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, PcToTRefused, testing::ValuesIn(kRefusedRows));

// Pc with more than two decimals can target beyond the range searched by bisection;
// there the search walks the grid and must still stop where the plain scan stops.
TEST(PcToTCommand, TargetsBeyondTheBisectedRangeStopWhereTheScanStops)
{
    const struct {
        int DF;
        double pc;
    } rows[] = {{1, 99.9999}, {1, 0.0001}, {2, 99.99999}, {10, 99.999999}};
    for (const auto& row : rows) {
        CalculatorState state;
        const PcToTOutcome outcome = PcToT(state, row.DF, row.pc);
        ASSERT_EQ(outcome.status, PcToTStatus::Found) << "DF " << row.DF << ", Pc " << row.pc;
        EXPECT_EQ(outcome.pass, LiteralFirstPassAbove(state.PcValue, row.DF)) << "DF " << row.DF << ", Pc " << row.pc;
    }
}

}  // namespace
