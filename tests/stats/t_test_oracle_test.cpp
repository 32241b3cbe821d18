// The tests from summary figures over a grid, against a plain computation of
// the textbook formulas in long double with Boost's Student's t, and the
// effect sizes' intervals against Boost's noncentral t searched by bisection.

#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Real = long double;

// TextbookTest fills this by position, so a change in the order of the members must be made there
// too.
struct Expected {
    Real t, DF, pLess, pGreater, lower, upper;
    Real limitScale;  // |estimate| + the margin: a limit near 0 is the difference of the two
};

// mu0 moves t and with it the p values, but not the interval, which lies around the estimate
// itself.
Expected TextbookTest(Real estimate, Real SE, Real DF, Real mu0, Alternative alternative, Real confidence)
{
    const boost::math::students_t_distribution<Real> student(DF);
    const Real t = (estimate - mu0) / SE;
    // Confidence is in percent: 90 gives an alpha of 0.1, of which the two-sided interval leaves
    // 0.05 in each tail and a one-sided interval the whole 0.1 in one.
    const Real alpha = 1 - confidence / 100;
    const Real twoSided = boost::math::quantile(complement(student, alpha / 2)) * SE;
    // The upper tail comes from the complement and not from 1 - cdf, which would lose a small
    // tail's digits. The two zeros are placeholders for the limits that the switch sets.
    Expected expected{t, DF, boost::math::cdf(student, t), boost::math::cdf(complement(student, t)),
                      0, 0,  std::abs(estimate) + twoSided};
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real oneSided = boost::math::quantile(complement(student, alpha)) * SE;
    switch (alternative) {
    case Alternative::TwoSided:
        expected.lower = estimate - twoSided;
        expected.upper = estimate + twoSided;
        break;
    // For "less" the interval is open below, and its upper limit uses the one-sided margin;
    // "greater" mirrors it.
    case Alternative::Less:
        expected.lower = -inf;
        expected.upper = estimate + oneSided;
        break;
    case Alternative::Greater:
        expected.lower = estimate - oneSided;
        expected.upper = inf;
        break;
    }
    return expected;
}

// The tolerance is relative to the larger of the expected value and scale. With an estimate of 2
// and a margin of 2.001 the limit is -0.001, but its rounding error is that of numbers near 2; a
// scale of 4.001 allows 4e-13 at 1e-13 relative, where the limit alone would allow 1e-16.
void ExpectClose(double value, Real expected, double relative, const char* what, Real scale = 0)
{
    // An infinite limit would make the tolerance infinite as well, so it is compared exactly.
    if (std::isinf(expected)) {
        EXPECT_EQ(value, expected) << what;
        return;
    }
    const Real tolerance = relative * std::max(std::abs(expected), scale);
    // The added 1e-300 lets a probability that underflows to 0 in double match a tiny long double
    // one.
    EXPECT_NEAR(value, static_cast<double>(expected), static_cast<double>(tolerance) + 1e-300) << what;
}

void ExpectTest(const TTest& test, const Expected& expected, Alternative alternative)
{
    ExpectClose(test.t, expected.t, 1e-14, "t");
    ExpectClose(test.DF, expected.DF, 1e-14, "DF");
    ExpectClose(test.pLess, expected.pLess, 1e-12, "p less");
    ExpectClose(test.pGreater, expected.pGreater, 1e-12, "p greater");
    // A one-sided p is the tail its alternative names; the two-sided p is twice the smaller tail.
    const Real p = alternative == Alternative::Less      ? expected.pLess
                   : alternative == Alternative::Greater ? expected.pGreater
                                                         : 2 * std::min(expected.pLess, expected.pGreater);
    ExpectClose(test.p, p, 1e-12, "p");
    ExpectClose(test.CI.lower, expected.lower, 1e-13, "CI lower", expected.limitScale);
    ExpectClose(test.CI.upper, expected.upper, 1e-13, "CI upper", expected.limitScale);
}

const Alternative kAlternatives[] = {Alternative::TwoSided, Alternative::Less, Alternative::Greater};

TEST(Grid, TwoSamplesMatchTheTextbookFormulas)
{
    // Sizes start at 2, because the formulas divide by n - 1. Of the means and SDs only 0.3 is
    // inexact in binary: the tested code gets it rounded to double while the expected values keep
    // it in long double, a gap well inside the tolerances.
    for (const Real n1 : {2.0L, 3.0L, 8.0L, 40.0L})
        for (const Real n2 : {2.0L, 5.0L, 100.0L})
            for (const Real mean1 : {-2.5L, 0.0L, 0.3L, 4.0L})
                for (const Real SD1 : {0.5L, 1.0L, 3.0L})
                    for (const Real SD2 : {0.25L, 2.0L})
                        for (const Real confidence : {90.0L, 99.0L})
                            for (const Alternative alternative : kAlternatives) {
                                SCOPED_TRACE(testing::Message() << n1 << " " << n2 << " " << mean1 << " " << SD1 << " "
                                                                << SD2 << " " << confidence);
                                const Real mean2 = 0.5L;
                                TestOptions options;
                                options.alternative = alternative;
                                // The cast gives "90" and not "90.000000", and it would drop a
                                // fraction, so the confidences in the grid must be whole percents.
                                options.confidence = ReadTablePc(std::to_string(static_cast<int>(confidence)));
                                options.testValue = 0.125;
                                const auto outcome = TwoSampleTest(
                                    {static_cast<double>(n1), static_cast<double>(mean1), static_cast<double>(SD1)},
                                    {static_cast<double>(n2), static_cast<double>(mean2), static_cast<double>(SD2)},
                                    options);
                                ASSERT_TRUE(outcome.result);
                                const Real v1 = SD1 * SD1 / n1;
                                const Real v2 = SD2 * SD2 / n2;
                                // For n1 = n2 = 2, SD1 = 1 and SD2 = 2, v1 is 0.5 and v2 is 2, so
                                // DF is 6.25 / (0.25 + 4), about 1.47, against 2 for the pooled
                                // test.
                                const Real welchDF = (v1 + v2) * (v1 + v2) / (v1 * v1 / (n1 - 1) + v2 * v2 / (n2 - 1));
                                ExpectTest(outcome.result->welch,
                                           TextbookTest(mean1 - mean2, std::sqrt(v1 + v2), welchDF, 0.125L, alternative,
                                                        confidence),
                                           alternative);
                                // With the same figures the pooled variance is (1 + 4) / 2 = 2.5.
                                // At equal sizes the SE then equals Welch's, and only the DF tells
                                // the two tests apart; the unequal sizes in the grid separate the
                                // SEs too.
                                const Real pooled = ((n1 - 1) * SD1 * SD1 + (n2 - 1) * SD2 * SD2) / (n1 + n2 - 2);
                                ExpectTest(outcome.result->student,
                                           TextbookTest(mean1 - mean2, std::sqrt(pooled * (1 / n1 + 1 / n2)),
                                                        n1 + n2 - 2, 0.125L, alternative, confidence),
                                           alternative);
                            }
}

TEST(Grid, OneSampleMatchesTheTextbookFormulas)
{
    // The corners are extreme on purpose of range: n 1000, mean 12 and SD 0.01 against 1 give a t
    // near 34785, whose upper tail lies far below the smallest double.
    for (const Real n : {2.0L, 7.0L, 1000.0L})
        for (const Real mean : {-3.0L, 0.1L, 12.0L})
            for (const Real SD : {0.01L, 1.0L, 40.0L})
                for (const Alternative alternative : kAlternatives) {
                    SCOPED_TRACE(testing::Message() << n << " " << mean << " " << SD);
                    TestOptions options;
                    options.alternative = alternative;
                    // Confidence is left unset here, so the 95 passed to TextbookTest also pins
                    // the default.
                    options.testValue = 1;
                    const auto outcome = OneSampleTest(
                        {static_cast<double>(n), static_cast<double>(mean), static_cast<double>(SD)}, options);
                    ASSERT_TRUE(outcome.result);
                    ExpectTest(outcome.result->test, TextbookTest(mean, SD / std::sqrt(n), n - 1, 1, alternative, 95),
                               alternative);
                }
}

// The delta at which the noncentral t has P(T < t) = lower, by bisection
// over Boost's CDF: slow, but plainly right where Boost works.
double BisectedNoncentrality(double DF, double t, double lower)
{
    // The search assumes that the answer lies within 20 of t; outside that it would settle on an
    // end of the bracket.
    double low = t - 20;
    double high = t + 20;
    // Eighty halvings shrink a width of 40 to far below a double's spacing, so the number of steps
    // doesn't limit the result.
    for (int i = 0; i < 80; ++i) {
        // P(T < t) falls as delta grows. A probability above the target therefore means that delta
        // is too small, and the middle becomes the new low end.
        const double middle = (low + high) / 2;
        const boost::math::non_central_t_distribution<double> distribution(DF, middle);
        (boost::math::cdf(distribution, t) > lower ? low : high) = middle;
    }
    return (low + high) / 2;
}

TEST(Grid, EffectSizeIntervalsMatchBoostsNoncentralT)
{
    for (const double n1 : {3.0, 8.0, 40.0})
        for (const double n2 : {5.0, 100.0})
            for (const double mean1 : {-2.5, 0.3, 4.0})
                for (const double confidence : {90.0, 95.0}) {
                    SCOPED_TRACE(testing::Message() << n1 << " " << n2 << " " << mean1 << " " << confidence);
                    TestOptions options;
                    options.confidence = ReadTablePc(std::to_string(static_cast<int>(confidence)));
                    const auto outcome = TwoSampleTest({n1, mean1, 1.5}, {n2, 0, 1}, options);
                    ASSERT_TRUE(outcome.result);
                    const double DF = n1 + n2 - 2;
                    // Turns a noncentrality into an effect size in units of the pooled SD, as d is
                    // t times this factor.
                    const double scale = std::sqrt(1 / n1 + 1 / n2);
                    const double t = outcome.result->student.t;
                    const double alpha = 1 - confidence / 100;
                    const EffectSize& d = outcome.result->effect.d;
                    // The lower limit takes the high probability: a small delta makes the observed
                    // t look large, so nearly all of the distribution lies below it. At 90 percent
                    // the targets are 0.95 here and 0.05 for the upper limit.
                    EXPECT_NEAR(d.CI.lower, BisectedNoncentrality(DF, t, 1 - alpha / 2) * scale, 1e-9);
                    EXPECT_NEAR(d.CI.upper, BisectedNoncentrality(DF, t, alpha / 2) * scale, 1e-9);
                    // Hedges' exact correction.
                    const double J =
                        boost::math::tgamma(DF / 2) / (std::sqrt(DF / 2) * boost::math::tgamma((DF - 1) / 2));
                    // g and its limits are d and its limits times the same J. DF runs from 6,
                    // where J is about 0.869, to 138, where the gamma functions still fit a
                    // double.
                    EXPECT_NEAR(outcome.result->effect.g.value, J * d.value, 1e-13);
                    EXPECT_NEAR(outcome.result->effect.g.CI.upper, J * d.CI.upper, 1e-13);
                }
}

}  // namespace
