// Results from data and from the summary figures that the data give, written
// at full precision and read back as a user would type them: identical, for
// every design and alternative.

#include "stats/data_reader.h"
#include "stats/result_format.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The two columns match position by position, as the paired tests need. They are kept as text so
// that they pass through the data reader like pasted data.
const char* const kSleep1 = "0.7 -1.6 -0.2 -1.2 -0.1 3.4 3.7 0.8 0.0 2.0";
const char* const kSleep2 = "1.9 0.8 1.1 0.1 -0.1 4.4 5.5 1.6 4.6 3.4";

DataColumn Column(const std::string& text)
{
    return ReadData(text, '.', 1).columns.at(0);
}

// A figure as the full-precision copy writes it and a field reads it back.
double Typed(double value)
{
    const std::string text = FormatFullPrecision(value);
    // NaN equals nothing, itself included, so a figure that fails to parse makes the later
    // comparisons fail.
    double read = NAN;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read;
}

// Only n, mean and SD are carried over. The SE is left behind, so the summary path has to work it
// out for itself.
GroupFigures TypedFigures(const GroupSummary& summary)
{
    return {Typed(summary.n), Typed(summary.mean), Typed(summary.SD)};
}

void ExpectSame(const Interval& a, const Interval& b)
{
    // Exact equality also holds for the infinite side of a one-sided interval.
    EXPECT_EQ(a.lower, b.lower);
    EXPECT_EQ(a.upper, b.upper);
}

// Compared without tolerance: the typed figures come back bit for bit, so a difference means that
// the data path and the summary path calculate differently.
void ExpectSame(const TTest& a, const TTest& b)
{
    EXPECT_EQ(a.t, b.t);
    EXPECT_EQ(a.DF, b.DF);
    EXPECT_EQ(a.p, b.p);
    EXPECT_EQ(a.pLess, b.pLess);
    EXPECT_EQ(a.pGreater, b.pGreater);
    EXPECT_EQ(a.difference, b.difference);
    EXPECT_EQ(a.SE, b.SE);
    ExpectSame(a.CI, b.CI);
}

void ExpectSame(const EffectSizes& a, const EffectSizes& b)
{
    EXPECT_EQ(a.d.value, b.d.value);
    ExpectSame(a.d.CI, b.d.CI);
    EXPECT_EQ(a.g.value, b.g.value);
    ExpectSame(a.g.CI, b.g.CI);
}

class SummaryAndData : public testing::TestWithParam<Alternative> {
protected:
    TestOptions Options() const
    {
        TestOptions options;
        options.alternative = GetParam();
        // Not zero, so a path that ignored the test value would show up, and exact in binary, so
        // it adds no rounding of its own.
        options.testValue = 0.25;
        options.confidence = ReadTablePc("90");
        return options;
    }
};

TEST_P(SummaryAndData, OneSample)
{
    const auto data = OneSampleTest(Column(kSleep1), Options()).outcome;
    // ASSERT leaves the test here, before the result is dereferenced below.
    ASSERT_TRUE(data.result);
    const auto summary = OneSampleTest(TypedFigures(data.result->group), Options());
    ASSERT_TRUE(summary.result);
    ExpectSame(data.result->test, summary.result->test);
    ExpectSame(data.result->effect, summary.result->effect);
}

TEST_P(SummaryAndData, Paired)
{
    const auto data = PairedTest(Column(kSleep1), Column(kSleep2), Options()).outcome;
    ASSERT_TRUE(data.result);
    // The summary form of the paired test needs only the figures of the differences, not those of
    // the two columns.
    const auto summary = PairedTest(TypedFigures(data.result->differences), Options());
    ASSERT_TRUE(summary.result);
    ExpectSame(data.result->test, summary.result->test);
    ExpectSame(data.result->effect, summary.result->effect);
}

TEST_P(SummaryAndData, TwoIndependentSamples)
{
    const auto data = TwoSampleTest(Column(kSleep1), Column(kSleep2), Options()).outcome;
    ASSERT_TRUE(data.result);
    const auto summary = TwoSampleTest(TypedFigures(data.result->group1), TypedFigures(data.result->group2), Options());
    ASSERT_TRUE(summary.result);
    ExpectSame(data.result->welch, summary.result->welch);
    ExpectSame(data.result->student, summary.result->student);
    ExpectSame(data.result->effect, summary.result->effect);
}

TEST_P(SummaryAndData, SummaryFiguresAsSEsToo)
{
    const auto data = TwoSampleTest(Column(kSleep1), Column(kSleep2), Options()).outcome;
    ASSERT_TRUE(data.result);
    TestOptions options = Options();
    // Tells the test to read the third figure of each group as an SE; without it the SEs would be
    // taken for SDs.
    options.spread = Spread::SE;
    const GroupSummary& group1 = data.result->group1;
    const GroupSummary& group2 = data.result->group2;
    const auto summary =
        TwoSampleTest({group1.n, group1.mean, Typed(group1.SE)}, {group2.n, group2.mean, Typed(group2.SE)}, options);
    ASSERT_TRUE(summary.result);
    // The SD from an SE is SE·sqrt(n), a rounding away from the data's SD.
    EXPECT_NEAR(summary.result->welch.t, data.result->welch.t, 1e-14 * std::abs(data.result->welch.t));
    EXPECT_NEAR(summary.result->effect.d.value, data.result->effect.d.value, 1e-12);
}

// The paired test from each column's SD and their correlation, r worked out
// here from the data, agrees with the paired data to rounding.
TEST_P(SummaryAndData, PairedFromCorrelation)
{
    // With r solved from the variance of the differences, the summary test has to rebuild that
    // same variance. The subtraction costs some digits, hence a tolerance of 1e-12 where the SE
    // case allows t only 1e-14.
    const auto data = PairedTest(Column(kSleep1), Column(kSleep2), Options()).outcome;
    ASSERT_TRUE(data.result);
    const GroupSummary& group1 = *data.result->group1;
    const GroupSummary& group2 = *data.result->group2;
    const GroupSummary& differences = data.result->differences;
    // Var(x - y) = SD1² + SD2² - 2·r·SD1·SD2.
    const double r =
        (group1.SD * group1.SD + group2.SD * group2.SD - differences.SD * differences.SD) / (2 * group1.SD * group2.SD);
    // r goes in as calculated, while the groups' figures take the trip through text.
    const auto summary = PairedTestFromCorrelation(TypedFigures(group1), TypedFigures(group2), r, Options());
    ASSERT_TRUE(summary.result);
    EXPECT_NEAR(summary.result->test.t, data.result->test.t, 1e-12 * std::abs(data.result->test.t));
    EXPECT_NEAR(summary.result->effect.d.value, data.result->effect.d.value, 1e-12);
}

// Each alternative runs every test of the fixture, so both one-sided intervals are covered along
// with the two-sided one.
INSTANTIATE_TEST_SUITE_P(Alternatives, SummaryAndData,
                         testing::Values(Alternative::TwoSided, Alternative::Less, Alternative::Greater));

}  // namespace
