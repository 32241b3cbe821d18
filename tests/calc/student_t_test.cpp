/*
 * Checks Student's t tails, density and upper quantile against high-precision reference values, at
 * whole and fractional DF. One table row drives all four functions: t goes in for the tails and
 * density, and the upper tail is then fed back to the quantile, which must return t. Separate
 * tests cover arguments outside the domain and quantiles near and at the median.
 */
#include "calc/student_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TailRow {
    double DF;
    double t;
    double upper;    // P(X > t)
    double density;  // at t
    const char* source;
};

const TailRow kTailRows[] = {
    {17.776, 1.8608, 0.039698289069889905401, 0.073993581814118149534,
     "mpmath 1.3, 40 digits: regularized incomplete beta; Welch's DF of the sleep data"},
    {3.5, -2.25, 0.95139175694040594944, 0.049668250635733251852, "mpmath 1.3, 40 digits"},
    {300, 40, 1.4262090197655937942e-122, 9.0132215486234031985e-122,
     "mpmath 1.3, 40 digits: a tail far below 1 - P(X < t)'s reach"},
    {0.5, 1e6, 0.00032070097541419884777, 1.6035048770705131874e-10, "mpmath 1.3, 40 digits: DF below 1"},
    {1, 1, 0.25, 0.15915494309189533577, "closed form at DF 1: 1/2 - atan(t)/pi, 1/(pi(1 + t^2))"},
};

class StudentTTails : public testing::TestWithParam<TailRow> {};

TEST_P(StudentTTails, MatchTheOracleToNearlyEveryDigit)
{
    const TailRow& row = GetParam();
    // The tolerance scales with the value: at DF 300, t = 40 it is about 1.4e-135, whereas a fixed
    // 1e-13 would accept 0.
    EXPECT_NEAR(StudentUpperTail(row.DF, row.t), row.upper, 1e-13 * row.upper) << row.source;
    // By symmetry P(X < -t) = P(X > t), so one reference value serves both tails.
    EXPECT_NEAR(StudentLowerTail(row.DF, -row.t), row.upper, 1e-13 * row.upper) << row.source;
    EXPECT_NEAR(StudentDensity(row.DF, row.t), row.density, 1e-13 * row.density) << row.source;
    if (row.upper > 1e-300 && row.upper < 1) {
        EXPECT_NEAR(StudentUpperQuantile(row.DF, row.upper), row.t, 1e-11 * std::abs(row.t)) << row.source;
    }
}

INSTANTIATE_TEST_SUITE_P(AtWholeAndFractionalDF, StudentTTails, testing::ValuesIn(kTailRows));

TEST(StudentT, GivesValuesInsteadOfThrowingOutsideItsDomain)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(StudentUpperTail(0, 1)));
    EXPECT_TRUE(std::isnan(StudentLowerTail(-3, 1)));
    EXPECT_TRUE(std::isnan(StudentDensity(5, NAN)));
    EXPECT_TRUE(std::isnan(StudentUpperQuantile(5, 0)));
    EXPECT_TRUE(std::isnan(StudentUpperQuantile(5, 1)));
    EXPECT_EQ(StudentUpperTail(5, inf), 0);
    EXPECT_EQ(StudentLowerTail(5, inf), 1);
    EXPECT_EQ(StudentDensity(5, -inf), 0);
    // Here (1 + t^2/DF) is 181 and its power is about -1e7, so the tail is near e^(-5.2e7).
    EXPECT_EQ(StudentUpperTail(2e7, 6e4), 0) << "a tail below the smallest double underflows to 0";
}

// Doubles just below 1 lie about 1.1e-16 apart, so 1 - 1e-10 keeps the small tail to only six or
// seven digits; hence the looser 1e-6.
TEST(StudentT, QuantileKeepsItsDigitsNearOne)
{
    // The upper quantile at alpha = 1 - 1e-10 is minus the one at 1e-10.
    EXPECT_NEAR(StudentUpperQuantile(10, 1 - 1e-10), -StudentUpperQuantile(10, 1e-10), 1e-6);
    EXPECT_EQ(StudentUpperQuantile(7.5, 0.5), 0);
}

}  // namespace
