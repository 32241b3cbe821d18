#include "calc/pc_to_t.h"

#include "calc/search_grid.h"
#include "testsupport/literal_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FoundRow {
    int DF;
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
};

class PcToTFound : public testing::TestWithParam<FoundRow> {};

TEST_P(PcToTFound, StopsAtTheDocumentedPass)
{
    const FoundRow& row = GetParam();
    const PcToTResult result = PcToT(row.DF, row.pc);
    ASSERT_EQ(result.status, PcToTStatus::Found);
    ASSERT_TRUE(result.t);
    EXPECT_EQ(result.pass, row.pass);
    EXPECT_EQ(std::abs(*result.t), SearchGridValue(row.pass));
    EXPECT_EQ(std::signbit(*result.t), row.pc < 50);
    EXPECT_NEAR(*result.t, row.shown, 0.005);
}

INSTANTIATE_TEST_SUITE_P(DocumentedCases, PcToTFound, testing::ValuesIn(kFoundRows));

// The target is the two-sided probability of |T|: 2p - 1 above the median, 1 - 2p at or below it.
// Also when the search is refused: the command leaves the target behind either way.
TEST(PcToTCommand, AimsAtTheTwoSidedProbability)
{
    const struct {
        int DF;
        double pc;
        double target;
    } rows[] = {{10, 95, 0.9},       {10, 5, 0.9}, {10, 50, 0},  {10, 75, 0.5}, {10, 0.01, 0.9998},
                {10, 99.99, 0.9998}, {0, 95, 0.9}, {10, 100, 1}, {10, 150, 2},  {-3, 0, 1}};
    for (const auto& row : rows) {
        EXPECT_NEAR(PcToT(row.DF, row.pc).target, row.target, 1e-15) << "DF " << row.DF << ", Pc " << row.pc;
    }
}

struct RefusedRow {
    const char* why;
    int DF;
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

TEST_P(PcToTRefused, ReportsWhyAndWhereTheSearchStopped)
{
    const RefusedRow& row = GetParam();
    const PcToTResult result = PcToT(row.DF, row.pc);
    EXPECT_EQ(result.status, row.status) << row.why;
    // Only a search that ran to its end has a t-value: the last grid point.
    if (row.status == PcToTStatus::NotReached) {
        EXPECT_EQ(result.t, SearchGridValue(kSearchPasses)) << row.why;
    } else {
        EXPECT_FALSE(result.t) << row.why;
    }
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
        const PcToTResult result = PcToT(row.DF, row.pc);
        ASSERT_EQ(result.status, PcToTStatus::Found) << "DF " << row.DF << ", Pc " << row.pc;
        EXPECT_EQ(result.pass, LiteralFirstPassAbove(result.target, row.DF)) << "DF " << row.DF << ", Pc " << row.pc;
    }
}

}  // namespace
