// Equivalence by two one-sided t-tests: published results at their digits,
// the decision against its interval over a grid, the two tests made again
// through the one-sided t-tests, which row tests which bound, and the
// figures that cannot be tested.

#include "stats/equivalence.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

const double kInfinity = std::numeric_limits<double>::infinity();

// What an equivalence test reads of a t-test: its difference, SE and DF,
// and the SD a d bound is in.
struct Basis {
    double estimate, SE, DF, SD;
};

Basis OneSampleBasis()
{
    TestOptions options;
    options.testValue = 0.5;
    const auto outcome = OneSampleTest(GroupFigures{100, 0.54, 1.2}, options);
    const TTest& test = outcome.result.value().test;
    return {test.difference, test.SE, test.DF, outcome.result->group.SD};
}

Basis WelchBasis()
{
    const auto outcome = TwoSampleTest(GroupFigures{95, 5.25, 0.95}, GroupFigures{89, 5.22, 0.83}, {});
    const TwoSampleResult& result = outcome.result.value();
    return {result.welch.estimate, result.welch.SE, result.welch.DF, AverageSD(result.group1, result.group2)};
}

Basis PairedBasis()
{
    const auto outcome =
        PairedTestFromCorrelation(GroupFigures{65, 5.83, 1.17}, GroupFigures{65, 5.75, 1.29}, 0.75, {});
    const PairedResult& result = outcome.result.value();
    return {result.test.estimate, result.test.SE, result.test.DF, result.differences.SD};
}

const double kSleep1[] = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0};
const double kSleep2[] = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};

GroupFigures SleepGroup(const double (&values)[10])
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    const double mean = sum / 10;
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return {10, mean, std::sqrt(squares / 9)};
}

Basis SleepWelchBasis()
{
    const auto outcome = TwoSampleTest(SleepGroup(kSleep1), SleepGroup(kSleep2), {});
    const TwoSampleResult& result = outcome.result.value();
    return {result.welch.estimate, result.welch.SE, result.welch.DF, AverageSD(result.group1, result.group2)};
}

// A published row: bounds in d (then their raw form as published) or raw,
// and each figure with the decimals (or, for p, significant digits) shown.
struct Row {
    const char* name;
    const char* source;
    Basis (*basis)();
    bool boundsInD;
    double bound;  // the bounds are ±bound
    double rawBound;
    int rawDecimals;
    double t1, p1, t2, p2;
    int tDecimals;
    int p1Digits, p2Digits;
    double DF;
    int DFDecimals;
    double ciLower, ciUpper;
    int ciDecimals;
    bool equivalent;
};

const Row kRows[] = {
    // TOSTER's one-sample example: 0.54 against 0.5, SD 1.2, n 100.
    {"OneSample", "TOSTER", OneSampleBasis, true,    0.3, 0.36, 2, 3.3333, 0.000604, -2.6667, 0.004475, 4, 3, 4,
     99,          0,        -0.15925,       0.23925, 5,   true},
    // TOSTER's Welch example from summary figures, bounds in d_av.
    {"Welch",  "TOSTER", WelchBasis, true, 0.43,   0.38357, 5,        3.1497,  0.000956, -2.6928,
     0.003876, 4,        3,          4,    181.13, 2,       -0.18708, 0.24708, 5,        true},
    // TOSTER's paired example from both SDs and r, bounds in d_z.
    {"Paired", "TOSTER", PairedBasis, true, 0.4, 0.350782, 6,        3.9604,  9.5317e-5, -2.4894,
     0.007702, 4,        5,           4,    64,  0,        -0.10154, 0.26154, 5,         true},
    // The sleep data, Welch, raw bounds: as a commercial program's manual gives it.
    {"SleepWelch", "manual", SleepWelchBasis, false,   0.5, 0.5,  1, -1.2719, 0.8901, -2.4497, 0.01245, 4, 4, 4,
     17.78,        2,        -3.0534,         -0.1066, 4,   false},
};

void ExpectDecimals(double value, double reference, int decimals, const std::string& what)
{
    EXPECT_NEAR(value, reference, 0.5 * std::pow(10.0, -decimals)) << what;
}

void ExpectSignificant(double value, double reference, int digits, const std::string& what)
{
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(reference))) - digits + 1);
    EXPECT_NEAR(value, reference, 0.5 * unit) << what;
}

class PublishedRow : public testing::TestWithParam<Row> {};

TEST_P(PublishedRow, GivesItsFiguresAtTheDigitsShown)
{
    const Row& row = GetParam();
    const Basis basis = row.basis();
    Interval bounds{-row.bound, row.bound};
    if (row.boundsInD) {
        const BoundsOutcome raw = BoundsFromD(bounds, basis.SD);
        ASSERT_EQ(raw.status, EquivalenceStatus::Value);
        bounds = raw.bounds;
    }
    ExpectDecimals(bounds.upper, row.rawBound, row.rawDecimals, "raw upper bound");
    EXPECT_EQ(bounds.lower, -bounds.upper);
    const EquivalenceOutcome outcome = EquivalenceTest({basis.estimate, basis.SE, basis.DF, bounds, 0.05});
    ASSERT_EQ(outcome.status, EquivalenceStatus::Value);
    const Equivalence& tost = outcome.result;
    ExpectDecimals(tost.lower.t, row.t1, row.tDecimals, "t lower");
    ExpectSignificant(tost.lower.p, row.p1, row.p1Digits, "p lower");
    ExpectDecimals(tost.upper.t, row.t2, row.tDecimals, "t upper");
    ExpectSignificant(tost.upper.p, row.p2, row.p2Digits, "p upper");
    EXPECT_EQ(tost.p, std::max(tost.lower.p, tost.upper.p));
    ExpectDecimals(basis.DF, row.DF, row.DFDecimals, "DF");
    ExpectDecimals(tost.CI.lower, row.ciLower, row.ciDecimals, "90% CI lower");
    ExpectDecimals(tost.CI.upper, row.ciUpper, row.ciDecimals, "90% CI upper");
    EXPECT_EQ(tost.equivalent, row.equivalent);
}

INSTANTIATE_TEST_SUITE_P(Equivalence, PublishedRow, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

// The lower bound's test is the one that fails when the difference lies
// near the lower bound, and its t is the larger of the two: a swap of the
// rows would show here.
TEST(EquivalenceRows, EachTestsItsOwnBound)
{
    const EquivalenceOutcome outcome = EquivalenceTest({-0.9, 1, 30, {-1, 5}, 0.05});
    ASSERT_EQ(outcome.status, EquivalenceStatus::Value);
    EXPECT_NEAR(outcome.result.lower.t, 0.1, 1e-12);
    EXPECT_GT(outcome.result.lower.p, 0.4);
    EXPECT_NEAR(outcome.result.upper.t, -5.9, 1e-12);
    EXPECT_LT(outcome.result.upper.p, 1e-5);
    EXPECT_EQ(outcome.result.p, outcome.result.lower.p);
    EXPECT_FALSE(outcome.result.equivalent);

    const EquivalenceOutcome nearUpper = EquivalenceTest({4.9, 1, 30, {-1, 5}, 0.05});
    ASSERT_EQ(nearUpper.status, EquivalenceStatus::Value);
    EXPECT_GT(nearUpper.result.upper.p, 0.4);
    EXPECT_LT(nearUpper.result.lower.p, 1e-5);
    EXPECT_EQ(nearUpper.result.p, nearUpper.result.upper.p);
}

// Equivalence is shown exactly when the 1 - 2·alpha interval lies inside the
// bounds; figures within a rounding of an edge are left out.
TEST(EquivalenceDecision, FollowsTheIntervalInsideTheBounds)
{
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> unit(0, 1);
    int equivalentSeen = 0;
    int notSeen = 0;
    for (int i = 0; i < 20000; ++i) {
        const double SE = std::exp(unit(random) * 8 - 4);
        const double estimate = (unit(random) - 0.5) * 10 * SE;
        const double lower = (unit(random) * -6) * SE;
        const double upper = lower + unit(random) * 12 * SE + 1e-3 * SE;
        const double DF = 1 + unit(random) * (i % 2 == 0 ? 10 : 500);
        const double alpha = 0.001 + unit(random) * 0.3;
        const EquivalenceOutcome outcome = EquivalenceTest({estimate, SE, DF, {lower, upper}, alpha});
        ASSERT_EQ(outcome.status, EquivalenceStatus::Value) << i;
        const Interval& CI = outcome.result.CI;
        const double edge = std::min(std::abs(CI.lower - lower), std::abs(CI.upper - upper));
        if (edge < 1e-9 * SE)
            continue;
        const bool inside = lower < CI.lower && CI.upper < upper;
        EXPECT_EQ(outcome.result.equivalent, inside) << "estimate " << estimate << " SE " << SE << " DF " << DF;
        (inside ? equivalentSeen : notSeen) += 1;
    }
    EXPECT_GT(equivalentSeen, 1000);
    EXPECT_GT(notSeen, 1000);
}

// Each bound tested again as a one-sided t-test against it as the test
// value: "greater" against the lower bound, "less" against the upper; and
// the interval as the two-sided one at 1 - 2·alpha.
TEST(EquivalenceByOneSidedTests, AgreeOverAGrid)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 500; ++i) {
        const GroupFigures group1{std::floor(2 + unit(random) * 60), (unit(random) - 0.5) * 20, 0.1 + unit(random) * 9};
        const GroupFigures group2{std::floor(2 + unit(random) * 60), (unit(random) - 0.5) * 20, 0.1 + unit(random) * 9};
        const double lower = (unit(random) - 0.8) * 20;
        const Interval bounds{lower, lower + 0.01 + unit(random) * 20};
        const double confidence = 90 + std::floor(unit(random) * 9);  // 90..98
        const double alpha = (100 - confidence) / 100;
        const auto oneSided = [&](Alternative alternative, double testValue, double percent) {
            TestOptions options;
            options.alternative = alternative;
            options.testValue = testValue;
            options.confidence = ReadTablePc(std::to_string(percent));
            return TwoSampleTest(group1, group2, options).result.value().welch;
        };
        const TTest greater = oneSided(Alternative::Greater, bounds.lower, confidence);
        const TTest less = oneSided(Alternative::Less, bounds.upper, confidence);
        const TTest twoSided = oneSided(Alternative::TwoSided, 0, 100 - 2 * (100 - confidence));

        const EquivalenceOutcome outcome =
            EquivalenceTest({twoSided.estimate, twoSided.SE, twoSided.DF, bounds, alpha});
        ASSERT_EQ(outcome.status, EquivalenceStatus::Value);
        const Equivalence& tost = outcome.result;
        EXPECT_DOUBLE_EQ(tost.lower.t, greater.t) << i;
        EXPECT_DOUBLE_EQ(tost.lower.p, greater.p) << i;
        EXPECT_DOUBLE_EQ(tost.upper.t, less.t) << i;
        EXPECT_DOUBLE_EQ(tost.upper.p, less.p) << i;
        EXPECT_EQ(tost.equivalent, greater.p < alpha && less.p < alpha) << i;
        EXPECT_NEAR(tost.CI.lower, twoSided.CI.lower, 1e-12 * (1 + std::abs(twoSided.CI.lower))) << i;
        EXPECT_NEAR(tost.CI.upper, twoSided.CI.upper, 1e-12 * (1 + std::abs(twoSided.CI.upper))) << i;
    }
}

struct BadBounds {
    const char* name;
    Interval bounds;
    double SD;  // 0 for raw bounds
    EquivalenceStatus status;
};

const BadBounds kBadBounds[] = {
    {"Reversed", {0.5, -0.5}, 0, EquivalenceStatus::BoundsNotOrdered},
    {"Equal", {0.3, 0.3}, 0, EquivalenceStatus::BoundsNotOrdered},
    {"InfiniteUpper", {-1, kInfinity}, 0, EquivalenceStatus::BoundsBeyondDouble},
    {"NaNLower", {std::nan(""), 1}, 0, EquivalenceStatus::BoundsBeyondDouble},
    {"ReversedInD", {0.4, -0.4}, 1.5, EquivalenceStatus::BoundsNotOrdered},
    {"DWithZeroSD", {-0.4, 0.4}, -0.0, EquivalenceStatus::ZeroSD},
    {"DTimesSDBeyondDouble", {-1e200, 1e200}, 1e200, EquivalenceStatus::BoundsBeyondDouble},
    {"DTimesSDRoundedTogether", {1e-300, 2e-300}, 1e-300, EquivalenceStatus::BoundsNotOrdered},
};

class BadBoundsRow : public testing::TestWithParam<BadBounds> {};

TEST_P(BadBoundsRow, IsSaidAndNothingIsTested)
{
    const BadBounds& row = GetParam();
    const bool inD = row.SD != 0 || std::signbit(row.SD);
    if (inD) {
        EXPECT_EQ(BoundsFromD(row.bounds, row.SD).status, row.status);
        return;
    }
    EXPECT_EQ(EquivalenceTest({0, 1, 10, row.bounds, 0.05}).status, row.status);
}

INSTANTIATE_TEST_SUITE_P(Equivalence, BadBoundsRow, testing::ValuesIn(kBadBounds),
                         [](const testing::TestParamInfo<BadBounds>& row) { return std::string(row.param.name); });

TEST(EquivalenceFigures, WithoutAnIntervalOrAFiniteTAreRefused)
{
    EXPECT_EQ(EquivalenceTest({0, 1, 10, {-1, 1}, 0.5}).status, EquivalenceStatus::AlphaOutsideRange);
    EXPECT_EQ(EquivalenceTest({0, 1, 10, {-1, 1}, 0}).status, EquivalenceStatus::AlphaOutsideRange);
    EXPECT_EQ(EquivalenceTest({0, 0, 10, {-1, 1}, 0.05}).status, EquivalenceStatus::ZeroSD);
    EXPECT_EQ(EquivalenceTest({1e308, 1e-10, 10, {-1e308, 1}, 0.05}).status, EquivalenceStatus::ResultOutOfRange);
}

}  // namespace
