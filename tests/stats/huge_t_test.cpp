// A t of 1e16 and beyond, from summary figures or data, and a summary n far
// beyond any sample: each test ends, with the effect size's interval right.
// At DF 1 and 2 and such a t, Z is nothing beside the noncentrality, so that
// P(T > t) = P(W < delta/t) with W = sqrt(V/DF): 2·Phi(x) - 1 at DF 1 and
// 1 - e^{-x²} at DF 2, x = delta/t. The interval of d = delta/sqrt(n) is then
// d·x at each end, x from mpmath 1.3 at 30 digits:
//   DF 1: Phi^-1(0.5125) = 0.03133798202142658, Phi^-1(0.9875) = 2.241402727604945;
//   DF 2: sqrt(-ln 0.975) = 0.1591157062778212, sqrt(ln 40) = 1.920645582639842.

#include "stats/data_reader.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct HugeTRow {
    const char* what;
    GroupFigures figures;  // n 0: the data instead
    const char* data;
    double d;
    double lowerPerD;  // the interval's ends over d
    double upperPerD;
};

std::ostream& operator<<(std::ostream& out, const HugeTRow& row)
{
    return out << row.what;
}

Outcome<OneSampleResult> Tested(const HugeTRow& row)
{
    if (row.figures.n > 0)
        return OneSampleTest(row.figures, TestOptions{});
    const DataReading reading = ReadData(row.data, '.', 1);
    EXPECT_FALSE(reading.error);
    return OneSampleTest(reading.columns.at(0), TestOptions{}).outcome;
}

class HugeT : public testing::TestWithParam<HugeTRow> {};

TEST_P(HugeT, EndsWithTheEffectsInterval)
{
    const HugeTRow& row = GetParam();
    const Outcome<OneSampleResult> outcome = Tested(row);
    ASSERT_TRUE(outcome.result);
    const EffectSize& d = outcome.result->effect.d;
    EXPECT_NEAR(d.value, row.d, 1e-12 * row.d);
    EXPECT_NEAR(d.CI.lower / row.d, row.lowerPerD, 1e-9 * row.lowerPerD);
    EXPECT_NEAR(d.CI.upper / row.d, row.upperPerD, 1e-9 * row.upperPerD);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HugeT,
    testing::Values(
        HugeTRow{"n 2, mean 1, SD 1e-16: t 1.4e16", {2, 1, 1e-16}, "", 1e16, 0.03133798202142658, 2.241402727604945},
        HugeTRow{"n 2, mean 1, SD 1e-17: t 1.4e17", {2, 1, 1e-17}, "", 1e17, 0.03133798202142658, 2.241402727604945},
        HugeTRow{"n 2, mean 1, SD 1e-18: t 1.4e18", {2, 1, 1e-18}, "", 1e18, 0.03133798202142658, 2.241402727604945},
        HugeTRow{"n 2, mean 1e300, SD 1: t 1.4e300", {2, 1e300, 1}, "", 1e300, 0.03133798202142658, 2.241402727604945},
        HugeTRow{"the data 1, 1.0000000000000001, 1.0000000000000002: t 1.7e16",
                 {},
                 "1\n1.0000000000000001\n1.0000000000000002\n",
                 1.0000000000000001e16,
                 0.1591157062778212,
                 1.920645582639842}));

// n far beyond any sample: the interval of d is about d ± 1.96·sqrt((1 +
// d²/2)/n), nothing beside d = 1 in a double.
TEST(HugeN, EndsWithDAndItsInterval)
{
    for (const double n : {1e35, 1e40, 1e100, 1e200, 1e300}) {
        const Outcome<OneSampleResult> outcome = OneSampleTest({n, 1, 1}, TestOptions{});
        ASSERT_TRUE(outcome.result) << n;
        const EffectSize& d = outcome.result->effect.d;
        EXPECT_EQ(d.value, 1) << n;
        EXPECT_NEAR(d.CI.lower, 1, 1e-15) << n;
        EXPECT_NEAR(d.CI.upper, 1, 1e-15) << n;
    }
}

}  // namespace
