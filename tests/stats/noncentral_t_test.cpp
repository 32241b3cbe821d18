#include "stats/noncentral_t.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>

#include <cmath>
#include <limits>

namespace {

struct TailRow {
    double DF;
    double delta;
    double t;
    double lower;  // P(T < t)
    double upper;  // P(T > t)
    const char* why;
};

// From tests/stats/reference/noncentral_t_oracle.py: mpmath 1.3 at 40 digits,
// at the doubles nearest to the arguments, shown here to 25; rows computed
// again at 60 digits agree to every digit shown.
const TailRow kTailRows[] = {
    {10, 1, 2, 0.8076115625303752620316381, 0.1923884374696247379683619, "small DF and delta"},
    {30, -1.478, -3.9, 0.0160427378517813674327335, 0.9839572621482186325672665,
     "a lower tail, both negative: the car data's pooled t"},
    {2, 5, 3, 0.09319487036138530883179223, 0.9068051296386146911682078, "DF 2"},
    {1, 1880.278922, 60000, 0.9749999999939755398242013, 0.02500000000602446017579873,
     "DF 1 at t 6e4: where Boost throws"},
    {1, 134484.1637, 60000, 0.02499999997300778098834349, 0.9750000000269922190116565, "DF 1 at t 6e4, upper"},
    {19999998, 67061.11921, 67082, 0.9750000187217958164416728, 0.02499998127820418355832719, "n 10^7 a group, d 30"},
    {19999998, 67102.88068, 67082, 0.02500002175280875863233911, 0.9749999782471912413676609,
     "n 10^7 a group, d 30, upper"},
    {5.5, -2, 1.5, 0.9992494365570853046058012, 0.0007505634429146953941987559, "fractional DF, a small upper tail"},
    {100, 10, 8, 0.03956461702392874544610386, 0.9604353829760712545538961, "DF 100"},
    {3, 0.5, -2, 0.02872704222737293701615178, 0.9712729577726270629838482, "t and delta of opposite signs"},
    {300, 40, 38, 0.1356297795002886622151664, 0.8643702204997113377848336, "DF 300, delta 40"},
    {1, -8, 0.7, 0.9999999999999999162412143, 8.375878571054254313074658e-17, "a tiny upper tail at DF 1"},
    {9, -8, 4, 0.999999999999999999999961, 3.902901044371527288466508e-23, "a tinier one at DF 9"},
    {1000, 20, -2, 2.353602317417462903178795e-107, 1.0, "a lower tail far below 1e-15"},
    {1000, 20, 4, 1.761665169605401658093995e-57, 1.0, "and another"},
    {2, -3, -60000, 2.777721262709129731186385e-9, 0.9999999972222787372908703, "a small tail at a large negative t"},
};

class NoncentralT : public testing::TestWithParam<TailRow> {};

TEST_P(NoncentralT, TailsMatchTheOracle)
{
    const TailRow& row = GetParam();
    SCOPED_TRACE(row.why);
    const NoncentralTails tails = NoncentralTTails(row.DF, row.delta, row.t);
    EXPECT_NEAR(tails.lower, row.lower, 1e-13 * row.lower);
    EXPECT_NEAR(tails.upper, row.upper, 1e-13 * row.upper);
}

TEST_P(NoncentralT, NoncentralityInvertsEachTail)
{
    const TailRow& row = GetParam();
    SCOPED_TRACE(row.why);
    // Where the tail hardly moves with delta, delta is found only as well as
    // the tail pins it: the found delta gives the tail back, within what the
    // last bit of a large delta moves it. A tail within 1e-12 of 1 pins nothing.
    const double tolerance = 1e-6 * std::max(1.0, std::abs(row.delta));
    if (row.lower < 0.999) {
        const double delta = NoncentralityAtLowerTail(row.DF, row.t, row.lower);
        EXPECT_NEAR(NoncentralTTails(row.DF, delta, row.t).lower, row.lower, 1e-12 * row.lower + 1e-13);
        EXPECT_NEAR(delta, row.delta, tolerance);
    }
    if (row.upper < 0.999) {
        const double delta = NoncentralityAtUpperTail(row.DF, row.t, row.upper);
        EXPECT_NEAR(NoncentralTTails(row.DF, delta, row.t).upper, row.upper, 1e-12 * row.upper + 1e-13);
        EXPECT_NEAR(delta, row.delta, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NoncentralT, testing::ValuesIn(kTailRows));

// Boost's own noncentral t where it works well (small delta, moderate t, tails
// from 1e-13 up, below which its complements lose their digits), as a
// second, independent computation over a grid.
TEST(NoncentralT, AgreesWithBoostWhereBoostWorks)
{
    for (const double DF : {1.0, 2.5, 9.0, 40.0, 1000.0})
        for (const double delta : {-8.0, -1.0, 0.0, 0.5, 3.0, 20.0})
            for (const double t : {-30.0, -2.0, -0.1, 0.7, 4.0, 25.0}) {
                const boost::math::non_central_t_distribution<double> boost(DF, delta);
                const double lower = boost::math::cdf(boost, t);
                const double upper = boost::math::cdf(complement(boost, t));
                const NoncentralTails tails = NoncentralTTails(DF, delta, t);
                if (lower > 1e-13) {
                    EXPECT_NEAR(tails.lower, lower, 1e-11 * lower) << DF << " " << delta << " " << t;
                }
                if (upper > 1e-13) {
                    EXPECT_NEAR(tails.upper, upper, 1e-11 * upper) << DF << " " << delta << " " << t;
                }
            }
}

// Over the whole range of a double, where the panels of the integral once
// stopped advancing (t from about 1e16, delta near t) or grew to 10^8 (DF
// beyond 1e30): both tails, each within 0..1, summing to 1.
TEST(NoncentralT, GivesBothTailsAtAnyFigures)
{
    for (const double DF : {1e-300, 1e-10, 0.1, 1.0, 2.0, 7.0, 1e3, 1e7, 1e16, 1e40, 1e300})
        for (const double t : {1e-300, 1e-10, 0.5, 3.0, 1e10, 1e15, 1e16, 3e16, 1e17, 1e18, 1e30, 1e300})
            for (const double ratio : {-3.0, 0.0, 0.03, 0.9, 1.0, 1.0000001, 1.1, 30.0})
                for (const double sign : {1.0, -1.0}) {
                    const NoncentralTails tails = NoncentralTTails(DF, sign * ratio * t, sign * t);
                    SCOPED_TRACE(testing::Message() << "DF " << DF << ", t " << sign * t << ", delta/t " << ratio);
                    EXPECT_TRUE(tails.lower >= 0 && tails.lower <= 1) << tails.lower;
                    EXPECT_TRUE(tails.upper >= 0 && tails.upper <= 1) << tails.upper;
                    EXPECT_NEAR(tails.lower + tails.upper, 1, 1e-12);
                }
}

TEST(NoncentralT, GivesValuesInsteadOfThrowing)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(NoncentralTTails(0, 1, 1).lower));
    EXPECT_TRUE(std::isnan(NoncentralTTails(5, NAN, 1).upper));
    EXPECT_EQ(NoncentralTTails(5, 1, inf).lower, 1);
    EXPECT_EQ(NoncentralTTails(5, 1, -inf).upper, 1);
    EXPECT_EQ(NoncentralTTails(5, inf, 3).upper, 1);
    EXPECT_NEAR(NoncentralTTails(inf, 1, 2.5).lower, 0.9331927987311419, 1e-15) << "the normal at infinite DF";
    EXPECT_NEAR(NoncentralTTails(7, 1.5, 0).lower, 0.0668072012688581, 1e-15) << "P(Z < -delta) at t 0";
    EXPECT_TRUE(std::isnan(NoncentralityAtLowerTail(5, 1, 0)));
    EXPECT_TRUE(std::isnan(NoncentralityAtUpperTail(5, inf, 0.5)));
    EXPECT_TRUE(std::isnan(NoncentralityAtUpperTail(-1, 2, 0.5)));
}

}  // namespace
