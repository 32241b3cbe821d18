/*
 * Checks that columns of typed decimals are reduced to n, mean, SD and SE without losing digits
 * that a double cannot hold. Text goes through the reader into a column, which is then summarised
 * alone or as differences from a second column. Each summary also says how its sums were made:
 * exactly while the digits fit, or with compensation where they span too much. Both ways are
 * tested near their limits, followed by zeros, missing values, unequal columns and data without
 * spread.
 */
#include "stats/group_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

namespace {

// Hands back only the first column; at(0) throws if the text yields none, which ends the test
// instead of summarising nothing.
DataColumn Read(const std::string& text)
{
    return ReadData(text, '.', 1).columns.at(0);
}

// 1001 values: 10000000.2, then 10000000.1 and 10000000.3 alternating. Their
// SD is 0.1 exactly; read as the nearest doubles, 0.10000000055879.
std::string TortureData()
{
    // The middle value adds no deviation and the other 1000 lie 0.1 away on either side, 500 each,
    // so the SD is sqrt(1000·0.01/1000) = 0.1.
    std::string text = "10000000.2\n";
    for (int i = 0; i < 1000; ++i)
        text += i % 2 == 0 ? "10000000.1\n" : "10000000.3\n";
    return text;
}

TEST(Summaries, KeepTheTypedDigitsOfDataThatDefeatsDoubles)
{
    // The tolerance of 1e-13 is far tighter than the 5.6e-9 relative error that reading the values
    // as doubles would bring, so only sums over the typed digits pass.
    const DataSummary summary = SummariseColumn(Read(TortureData()));
    EXPECT_EQ(summary.summation, Summation::Exact);
    EXPECT_EQ(summary.summary.n, 1001);
    EXPECT_EQ(summary.summary.mean, 10000000.2);
    EXPECT_NEAR(summary.summary.SD, 0.1, 1e-13 * 0.1);
    EXPECT_NEAR(summary.summary.SE, 0.1 / std::sqrt(1001.0), 1e-13 * 0.1 / std::sqrt(1001.0));
}

TEST(Summaries, OfDifferencesKeepTheTypedDigits)
{
    // Pairs (10000000.2 + k/10, 10000000.1): differences 0.1, 0.2, 0.3, 0.4.
    const DataColumn first = Read("10000000.3\n10000000.4\n10000000.5\n10000000.6");
    const DataColumn second = Read("10000000.2\n10000000.2\n10000000.2\n10000000.2");
    const DataSummary summary = SummariseDifferences(first, second);
    EXPECT_EQ(summary.summation, Summation::Exact);
    EXPECT_EQ(summary.summary.mean, 0.25);
    // The deviations from 0.25 are ±0.15 and ±0.05, whose squares add up to 0.05, divided by n - 1
    // = 3.
    EXPECT_NEAR(summary.summary.SD, std::sqrt(0.05 / 3), 1e-15);
}

TEST(Summaries, FallBackToCompensatedSumsWhereDigitsDoNotFit)
{
    const DataSummary summary = SummariseColumn(Read("1.00000000000000000001\n2\n3"));
    EXPECT_EQ(summary.summation, Summation::Compensated);
    EXPECT_EQ(summary.summary.mean, 2);
    EXPECT_NEAR(summary.summary.SD, 1, 1e-15);
    // 10^30 and 10^-30 at one power of ten would need 60 digits.
    const DataSummary spread = SummariseColumn(Read("1e30\n1e-30\n-1e30"));
    EXPECT_EQ(spread.summation, Summation::Compensated);
    // A plain running sum would lose 1e-30 beside 1e30 and end at 0; compensation has to carry it
    // until the large values cancel.
    EXPECT_NEAR(spread.summary.mean, 1e-30 / 3, 1e-45);
    // 19 digits at 10^-14 beside a value at 10^14: 10^28 times 19 digits.
    const DataSummary wide = SummariseColumn(Read("0.05035006445671234567\n1e14\n2e14"));
    EXPECT_EQ(wide.summation, Summation::Compensated);
    // Doubles near 1e14 lie 1/64 = 0.015625 apart, so the mean can come no closer.
    EXPECT_EQ(wide.summary.mean, 100000000000000.015625) << "the double nearest to 1e14 + 0.0168";
}

struct LargeSummary {
    const char* column;
    double mean;
    double SD;
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its reason instead
// of dumping its bytes.
void PrintTo(const LargeSummary& row, std::ostream* out)
{
    *out << row.why;
}

class CompensatedAtTheEdges : public testing::TestWithParam<LargeSummary> {};

// Figures too far apart for the exact sums, whose mean and SD fit in a double
// though their sum or squares would not: reference/large_summaries_oracle.py.
TEST_P(CompensatedAtTheEdges, GiveTheMeanAndSD)
{
    const LargeSummary& row = GetParam();
    for (const bool asDifferences : {false, true}) {
        const DataColumn column = Read(row.column);
        std::string zeros;
        // One zero per cell keeps the columns equally long, so no row is dropped as missing and
        // the differences equal the values themselves.
        for (std::size_t i = 0; i < column.cells.size(); ++i)
            zeros += "0\n";
        const DataSummary summary = asDifferences ? SummariseDifferences(column, Read(zeros)) : SummariseColumn(column);
        EXPECT_EQ(summary.summation, Summation::Compensated) << asDifferences;
        EXPECT_NEAR(summary.summary.mean, row.mean, 1e-15 * std::abs(row.mean)) << asDifferences;
        EXPECT_NEAR(summary.summary.SD, row.SD, 1e-15 * row.SD) << asDifferences;
    }
}

// The tiny value in each row forces the compensated way and still counts in n: the third row's
// mean is -5.1e308/4 = -1.275e308. In the last row the mean is -4.25e307, so 1.7e308 deviates from
// it by 2.125e308.
const LargeSummary kLargeSummaries[] = {
    {"1.7e308\n1.6e308\n1", 1.1e308, 9.5393920141694562e307, "a sum beyond the largest double"},
    {"1.7976931348623157e308\n1.7976931348623157e308\n1e-300", 1.1984620899082105e308, 1.0378986153331002e308,
     "the largest double twice"},
    {"-1.7e308\n-1.7e308\n-1.7e308\n1e-30", -1.275e308, 8.4999999999999997e307, "negative, and deviations too"},
    {"1e-200\n3e-170\n2e-200", 1.0e-170, 1.7320508075688774e-170, "squares below the smallest double"},
    {"1.7e308\n-1.7e308\n-1.7e308\n1e-300", -4.2499999999999998e307, 1.6276260831857747e308,
     "a sum that fits, deviations beyond the largest double"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompensatedAtTheEdges, testing::ValuesIn(kLargeSummaries));

TEST(Summaries, AtManyPowersOfTenStayExact)
{
    const DataSummary summary = SummariseColumn(Read("1e20\n0.000001\n-1e20\n2.5e3"));
    EXPECT_EQ(summary.summation, Summation::Exact);
    // The two values of 1e20 cancel, so the mean shows whether the 0.000001 survived beside them.
    EXPECT_EQ(summary.summary.mean, (2500 + 0.000001) / 4);
}

TEST(Summaries, WhoseSquaresOutgrow128BitsKeepTheirDigits)
{
    // Deviations of 9e18 square to 8.1e37; three of them pass 2^127.
    const DataSummary summary = SummariseColumn(Read("9e18\n-9e18\n0\n9000000000000000000\n-9e18"));
    EXPECT_EQ(summary.summation, Summation::Exact);
    EXPECT_EQ(summary.summary.mean, 0);
    EXPECT_NEAR(summary.summary.SD, 9e18, 1e-15 * 9e18);
    // Deviations of 9e19 (beyond 2^63) beside a value at 10^0.
    const DataSummary wider = SummariseColumn(Read("9e19\n-9e19\n1\n9e19\n-9e19"));
    EXPECT_EQ(wider.summation, Summation::Exact);
    EXPECT_EQ(wider.summary.mean, 0.2);
    // The squares about the mean are the sum of squares, 4·8.1e39 + 1, less n·mean² = 5·0.04 =
    // 0.2.
    EXPECT_NEAR(wider.summary.SD, std::sqrt((4 * 8.1e39 + 1 - 0.2) / 4), 1e-15 * 9e19);
}

TEST(Summaries, TakeZerosAtAnyPowerOfTen)
{
    // The common power of ten is that of the nonzero values, here 10^5.
    const DataSummary summary = SummariseColumn(Read("1e5\n0\n0.000\n2e5"));
    EXPECT_EQ(summary.summation, Summation::Exact);
    // Zeros still count in n: 300000/4 = 75000.
    EXPECT_EQ(summary.summary.mean, 75000);
}

TEST(Summaries, LeaveMissingValuesOutAndCountThem)
{
    const DataSummary summary = SummariseColumn(Read("1\nNA\n\n3\n5"));
    EXPECT_EQ(summary.missing, 2);
    EXPECT_EQ(summary.summary.n, 3);
    EXPECT_EQ(summary.summary.mean, 3);
    EXPECT_EQ(summary.summary.SD, 2);
}

TEST(Summaries, OfPairsLeaveOutRowsWithAMissingSide)
{
    // The empty second line of the other column keeps its place, so later rows stay paired. Rows
    // 1, 4 and 5 remain, with differences 0, 2 and 1.
    const DataColumn first = Read("1\n2\nNA\n4\n5\n6");
    const DataColumn second = Read("1\n\n3\n2\n4");
    const DataSummary summary = SummariseDifferences(first, second);
    EXPECT_EQ(summary.missing, 3) << "rows 2 and 3, and row 6 beyond the shorter column";
    EXPECT_EQ(summary.summary.n, 3);
    EXPECT_EQ(summary.summary.mean, 1);
}

TEST(Summaries, OfEqualValuesHaveSDZeroExactly)
{
    // Added as doubles, 0.1 three times gives 0.30000000000000004, and such a residue could turn
    // into a false spread. "0.10" must count as equal to "0.1" despite its extra digit.
    const DataSummary summary = SummariseColumn(Read("0.1\n0.1\n0.1\n0.10"));
    EXPECT_EQ(summary.summary.SD, 0);
    EXPECT_EQ(summary.summary.mean, 0.1);
}

}  // namespace
