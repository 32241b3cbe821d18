#include "calc/interval_probability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ComputedRow {
    int DF;
    double lower;
    double upper;
    double shown;  // what "%4.1f" makes of the result
};

// The interval panel's documented cases (DF field, L, U, the percentage shown).
const ComputedRow kComputedRows[] = {
    {10, -1.81, 1.81, 90.0},  // the start-up values
    {10, 0, 1.81, 45.0},
    {10, -3.99, 3.99, 99.7},
    {1, -1, 1, 50.0},
    {2, -1, 1, 57.7},
    {3, -1, 1, 60.9},
    {300, -1.96, 1.96, 94.9},
    {500, -1.96, 1.96, 94.9},                // DF taken unchanged, not lowered to 300
    {2000, -1.96, 1.96, 95.0},               // products in extended precision
    {10, 1, std::nextafter(1.0, 2.0), 0.0},  // a very narrow interval
};

class IntervalCommand : public testing::TestWithParam<ComputedRow> {};

TEST_P(IntervalCommand, GivesThePercent)
{
    const ComputedRow& row = GetParam();
    ASSERT_EQ(CheckIntervalLimits(row.lower, row.upper), IntervalCheck::Valid);
    const IntervalResult result = IntervalProbability(row.DF, row.lower, row.upper);
    EXPECT_NEAR(static_cast<double>(result.percent), row.shown, 0.05);
    EXPECT_FALSE(result.negativeUpper);
}

INSTANTIATE_TEST_SUITE_P(DocumentedCases, IntervalCommand, testing::ValuesIn(kComputedRows));

// A limit below zero takes the lower tail; U's sign is what NegativeT keeps.
TEST(IntervalCommand, BothLimitsBelowZero)
{
    const IntervalResult result = IntervalProbability(10, -3, -1);
    // P(X < -1) - P(X < -3) at DF 10 = (A(3|10) - A(1|10)) / 2, with A from the
    // incomplete beta function (mpmath, as in the series' reference table).
    EXPECT_NEAR(static_cast<double>(result.percent), 16.377473863974515, 1e-12);
    EXPECT_TRUE(result.negativeUpper);
}

struct CheckRow {
    const char* why;
    double lower;
    double upper;
    IntervalCheck expected;
};

// Only the first failed check is reported, in the order L's range, U's range, L < U.
const CheckRow kCheckRows[] = {
    {"L at -4", -4, 1, IntervalCheck::LowerOutOfRange},
    {"L at 4", 4, 1, IntervalCheck::LowerOutOfRange},
    {"L far out, U out too", 9, 1e300, IntervalCheck::LowerOutOfRange},
    {"L not a number", std::numeric_limits<double>::quiet_NaN(), 1, IntervalCheck::LowerOutOfRange},
    {"U at 4", 0, 4, IntervalCheck::UpperOutOfRange},
    {"U at -4, also below L", 0, -4, IntervalCheck::UpperOutOfRange},
    {"L equals U", 1, 1, IntervalCheck::LowerNotBelowUpper},
    {"L above U", 2, -2, IntervalCheck::LowerNotBelowUpper},
    {"just inside both ends", -3.9999999, 3.9999999, IntervalCheck::Valid},
};

class IntervalChecks : public testing::TestWithParam<CheckRow> {};

TEST_P(IntervalChecks, ReportTheFirstFailure)
{
    const CheckRow& row = GetParam();
    EXPECT_EQ(CheckIntervalLimits(row.lower, row.upper), row.expected) << row.why;
}

INSTANTIATE_TEST_SUITE_P(InOrder, IntervalChecks, testing::ValuesIn(kCheckRows));

}  // namespace
