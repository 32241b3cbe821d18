// Figures at the edges of a double's range and of the noncentral t: results
// that hold, never a throw, never inf or NaN where a number belongs.

#include "stats/result_format.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A NaN at either end fails here, since a comparison with NaN is false. An infinite end passes, so
// a caller that needs finite ends has to check them itself.
void ExpectInside(const EffectSize& effect, const char* what)
{
    EXPECT_TRUE(std::isfinite(effect.value)) << what;
    EXPECT_LT(effect.CI.lower, effect.value) << what;
    EXPECT_GT(effect.CI.upper, effect.value) << what;
}

TEST(Extremes, TenMillionAGroupWithD30)
{
    // The SE is sqrt(1/1e7 + 1/1e7) = 4.47e-4, so a difference of 30 gives a t of about 67082.
    const auto outcome = TwoSampleTest({1e7, 30, 1}, {1e7, 0, 1}, TestOptions{});
    ASSERT_TRUE(outcome.result);
    const TwoSampleResult& result = *outcome.result;
    EXPECT_NEAR(result.student.t, 30 / std::sqrt(2e-7), 1e-9 * result.student.t);
    // p underflows to exactly 0 at this t, and FormatP has to report that as below its limit, not
    // as a plain number.
    EXPECT_EQ(result.welch.p, 0) << "far below the smallest double";
    EXPECT_EQ(FormatP(result.welch.p, '.').as, ShownAs::BelowLimit);
    ExpectInside(result.effect.d, "d");
    ExpectInside(result.effect.g, "g");
    // The interval of d at n 10^7: about d ± 1.96·sqrt(2/n + d²/(4n)).
    const double halfWidth = 1.959963984540054 * std::sqrt(2e-7 + 900 / 4e7);
    // The half-width comes to 1.96·sqrt(2.27e-5) = 0.00934. The ends may miss by a thousandth of
    // it, as the formula is only approximate.
    EXPECT_NEAR(result.effect.d.CI.lower, 30 - halfWidth, 1e-3 * halfWidth);
    EXPECT_NEAR(result.effect.d.CI.upper, 30 + halfWidth, 1e-3 * halfWidth);
}

TEST(Extremes, TOf60000AtSmallDF)
{
    // n 2: DF 1, where Boost's noncentral t throws.
    for (const double n : {2.0, 3.0, 10.0}) {
        // The mean is divided by sqrt(n) so that t = mean·sqrt(n)/SD stays 6e4 at every n; at n 2
        // the mean, and with it d, is about 42426.
        const auto outcome = OneSampleTest({n, 6e4 / std::sqrt(n), 1}, TestOptions{});
        ASSERT_TRUE(outcome.result) << n;
        EXPECT_NEAR(outcome.result->test.t, 6e4, 1e-9 * 6e4);
        ExpectInside(outcome.result->effect.d, "d");
    }
}

// At DF 1 Hedges' correction is undefined: g has no value, and says so,
// while d and its interval stand, for each alternative.
TEST(Extremes, TwoValuesHaveNoG)
{
    for (const Alternative alternative : {Alternative::TwoSided, Alternative::Less, Alternative::Greater}) {
        TestOptions options;
        options.alternative = alternative;
        const auto outcome = PairedTest({2, 5, 1}, options);
        ASSERT_TRUE(outcome.result) << static_cast<int>(alternative);
        const EffectSizes& effect = outcome.result->effect;
        EXPECT_EQ(effect.g.status, EffectStatus::CorrectionUndefined);
        // Both ends are NaN under every alternative, even on the side that a one-sided interval of
        // d leaves infinite.
        EXPECT_TRUE(std::isnan(effect.g.value) && std::isnan(effect.g.CI.lower) && std::isnan(effect.g.CI.upper));
        EXPECT_EQ(effect.d.status, EffectStatus::Computed);
        EXPECT_DOUBLE_EQ(effect.d.value, 5) << "mean / SD";
    }
    TestOptions options;
    options.alternative = Alternative::Less;
    const auto outcome = OneSampleTest({2, 5, 1}, options);
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->effect.d.CI.lower, -std::numeric_limits<double>::infinity()) << "the open side";
    // The same mean and SD with one more value do have a g, so it is the DF of 1 that takes it
    // away, not the size of the effect.
    EXPECT_EQ(OneSampleTest({3, 5, 1}, options).result->effect.g.status, EffectStatus::Computed) << "DF 2";
}

TEST(Extremes, TOfTenToThe250)
{
    // The SE is 1e-50, which makes t 1e200/1e-50 = 1e250. Squaring t or the mean would pass the
    // largest double, so a result here shows that neither square spoils the way to it.
    const auto outcome = OneSampleTest({10, 1e200, 1e-50 * std::sqrt(10.0)}, TestOptions{});
    ASSERT_TRUE(outcome.result);
    EXPECT_NEAR(outcome.result->test.t, 1e250, 1e236);
    ExpectInside(outcome.result->effect.d, "d");
}

// Both groups of a row must share n and SD: the test takes Welch's t and DF to equal Student's,
// which holds only for such pairs.
struct SpreadRow {
    GroupFigures group1;
    GroupFigures group2;
    const char* what;
};

class SpreadsAtTheEdges : public testing::TestWithParam<SpreadRow> {};

TEST_P(SpreadsAtTheEdges, GiveEveryResult)
{
    const SpreadRow& row = GetParam();
    SCOPED_TRACE(row.what);
    for (const Alternative alternative : {Alternative::TwoSided, Alternative::Less, Alternative::Greater}) {
        TestOptions options;
        options.alternative = alternative;
        const auto outcome = TwoSampleTest(row.group1, row.group2, options);
        ASSERT_TRUE(outcome.result);
        const TwoSampleResult& result = *outcome.result;
        EXPECT_NEAR(result.welch.t, result.student.t, 1e-12 * std::abs(result.student.t)) << "equal n, equal SDs";
        // With equal SDs and equal n, Welch's DF reaches its maximum, n1 + n2 - 2, here 18.
        EXPECT_NEAR(result.welch.DF, 2 * (row.group1.n - 1), 1e-9 * result.welch.DF);
        EXPECT_TRUE(std::isfinite(result.effect.d.value));
        // The ends are checked for NaN only, because a one-sided alternative leaves one of them
        // infinite.
        EXPECT_FALSE(std::isnan(result.effect.d.CI.lower) || std::isnan(result.effect.d.CI.upper));
    }
}

// An SD of 1e-300 squares to 0 and one of 1e300 to infinity, so variances formed directly would be
// lost. In the last row the two means add up to 2.5e308, beyond a double, while their difference
// of 5e307 fits.
const SpreadRow kSpreadRows[] = {
    {{10, 3e-300, 1e-300}, {10, 1e-300, 1e-300}, "SDs near 1e-300"},
    {{10, 3e-300, 1e-305}, {10, 1e-300, 1e-305}, "subnormal SE squares"},
    {{10, 3e300, 1e300}, {10, 1e300, 1e300}, "SDs near 1e300"},
    {{10, 1.5e308, 1e307}, {10, 1e308, 1e307}, "means near the largest double"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SpreadsAtTheEdges, testing::ValuesIn(kSpreadRows));

TEST(Extremes, ConfidenceNearItsEnds)
{
    TestOptions options;
    // This leaves an alpha of only 1e-9, so the limits of delta are sought far out in the tails.
    options.confidence = ReadTablePc("99.9999999");
    const auto wide = TwoSampleTest({12, 3, 1}, {15, 2, 1.5}, options);
    ASSERT_TRUE(wide.result);
    ExpectInside(wide.result->effect.d, "d");
    // At a level near 0 the interval shrinks to the delta whose median is the
    // observed t, which is not d itself.
    options.confidence = ReadTablePc("1e-9");
    const auto narrow = TwoSampleTest({12, 3, 1}, {15, 2, 1.5}, options);
    ASSERT_TRUE(narrow.result);
    const Interval& d = narrow.result->effect.d.CI;
    EXPECT_LT(d.lower, d.upper);
    EXPECT_LT(d.upper - d.lower, 1e-9);
    EXPECT_NEAR(d.lower, narrow.result->effect.d.value, 0.05);
}

// A confidence is typed in percent, while alpha and level are fractions: "95" stands for 0.05 and
// 0.95. Both are listed because neither can be had from the other by subtraction once it has
// rounded to 1.
struct TypedConfidence {
    const char* typed;
    double alpha;
    double level;
    const char* why;
};

// α and the level from the typed digits, each as near as a double holds it.
TEST(Extremes, ConfidenceTakesItsAlphaFromItsDigits)
{
    const TypedConfidence rows[] = {
        {"95", 0.05, 0.95, "the usual level"},
        {"99.99999999999999", 1e-16, 1 - 1e-16, "a double's 100 - 99.99999999999999 is 1.42e-14"},
        {"99.9999999999999999", 1e-18, 1, "a double reads 100"},
        {"1e-20", 1, 1e-22, "a double's 1 - 1e-22 is 1"},
        {"0.000000000000000000000000000001", 1, 1e-32, "written out"},
    };
    for (const TypedConfidence& row : rows) {
        const TablePc confidence = ReadTablePc(row.typed);
        ASSERT_EQ(confidence.status, TablePcStatus::Read) << row.why;
        // The comparison is exact on purpose. For "99.9999999999999999" the level rounds to 1, and
        // alpha taken as 1 - level would be 0 instead of 1e-18.
        EXPECT_EQ(ConfidenceAlpha(confidence), row.alpha) << row.why;
        EXPECT_EQ(ConfidenceLevel(confidence), row.level) << row.why;
    }
}

// A level near 0 or 100 gives finite results for each alternative, never NaN
// nor a result beyond a double; one-sided, the limit lies at the level's own
// quantile (Boost's students_t at the level's tail).
TEST(Extremes, ConfidenceNearItsEndsForEachAlternative)
{
    // The typed levels come from both ends, two near 100 and two near 0, so that alpha is tiny in
    // some rounds and close to or equal to 1 in others.
    for (const char* typed : {"99.9999999999999999", "1e-20", "99.99999999999999", "0.00000000000001"})
        for (const Alternative alternative : {Alternative::TwoSided, Alternative::Less, Alternative::Greater}) {
            SCOPED_TRACE(testing::Message() << typed << " " << static_cast<int>(alternative));
            TestOptions options;
            options.alternative = alternative;
            options.confidence = ReadTablePc(typed);
            const auto outcome = OneSampleTest({10, 3, 2}, options);
            ASSERT_TRUE(outcome.result);
            const OneSampleResult& result = *outcome.result;
            const Interval& CI = result.test.CI;
            const Interval& d = result.effect.d.CI;
            EXPECT_FALSE(std::isnan(CI.lower) || std::isnan(CI.upper) || std::isnan(d.lower) || std::isnan(d.upper));
            // For Less the upper end is the closed one, so it alone must be finite and is compared
            // with the quantile.
            if (alternative == Alternative::Less) {
                EXPECT_TRUE(std::isfinite(CI.upper) && std::isfinite(d.upper));
                const double level = ConfidenceLevel(options.confidence);
                const double alpha = ConfidenceAlpha(options.confidence);
                const boost::math::students_t t9(9);
                // The quantile is taken from whichever tail is small. At "1e-20" alpha rounds to
                // 1, whose quantile is infinite, so the level of 1e-22 is used as the upper tail
                // and the sign turned, as t is symmetric about 0. DF is 9 because n is 10.
                const double quantile = alpha <= 0.5 ? boost::math::quantile(boost::math::complement(t9, alpha))
                                                     : -boost::math::quantile(boost::math::complement(t9, level));
                EXPECT_NEAR(CI.upper, 3 + quantile * 2 / std::sqrt(10.0), 1e-12 * std::abs(CI.upper));
            }
            // Greater mirrors Less: its closed end is the lower one.
            if (alternative == Alternative::Greater) {
                EXPECT_TRUE(std::isfinite(CI.lower) && std::isfinite(d.lower));
            }
        }
}

}  // namespace
