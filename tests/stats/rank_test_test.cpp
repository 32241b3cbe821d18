// The rank-based tests: R's wilcox.test on the sleep data and on the examples
// of its help page, the exact distributions against R's psignrank, pwilcox,
// qsignrank and qwilcox, the order statistics of the pairwise values against
// sorting them all, the rank-biserial r against its formulas, and the extremes.

#include "stats/pairwise_order.h"
#include "stats/rank_distribution.h"
#include "stats/rank_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the signed-rank and rank-sum tests from the outside in. Published data sets go through
// SignedRankTest and RankSumTest and are compared with R's figures; then the pieces such tests
// rest on, the exact distributions and the order statistics of pairwise values, are checked by
// themselves against R or a brute-force sort. The rank-biserial r is recomputed from its formulas,
// and the last tests cover tiny samples and inputs that allow no test. Options builds the settings
// for the test calls, and paired data are first reduced to one vector by Differences.
constexpr double kInf = std::numeric_limits<double>::infinity();

// R's data set sleep: the extra hours of sleep of ten patients under each drug.
const std::vector<double> kSleep1 = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0};
// Position i is the same patient in both vectors, so neither may be reordered alone while they are
// used as pairs. The fifth patient has -0.1 under both drugs, which gives the one zero difference.
const std::vector<double> kSleep2 = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};

// Takes x minus y, so a larger y gives negative values. One y is read for each x, so y must be at
// least as long as x.
std::vector<double> Differences(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<double> differences(x.size());
    std::transform(x.begin(), x.end(), y.begin(), differences.begin(), std::minus<>());
    return differences;
}

// The confidence passes through text: std::to_string writes 95 as "95.000000", so anything finer
// than six decimals would be rounded away before it is read back.
TestOptions Options(Alternative alternative, double confidence = 95, double testValue = 0)
{
    TestOptions options;
    options.alternative = alternative;
    options.confidence = ReadTablePc(std::to_string(confidence));
    options.testValue = testValue;
    return options;
}

// Agreement at the digits R prints: within half a unit of the last one.
void ExpectShown(double actual, double shown, double unit, const char* what)
{
    // The unit is the place value of the last digit shown: 0.009091 with unit 1e-6 allows 5e-7
    // either way.
    EXPECT_NEAR(actual, shown, unit / 2) << what;
}

TEST(RankTestReference, SleepAsPairsNormalApproximationWithTies)
{
    // wilcox.test(extra[1:10], extra[11:20], paired = TRUE, conf.int = TRUE)
    const RankOutcome outcome = SignedRankTest(Differences(kSleep1, kSleep2), Options(Alternative::TwoSided));
    // A fatal check, because the next line binds a reference to the result and would dereference
    // an empty one.
    ASSERT_TRUE(outcome.result);
    const RankTestResult& r = *outcome.result;
    // Every non-zero difference is negative, so the positive ranks sum to 0. The same fact makes
    // the rank-biserial r exactly -1 below.
    EXPECT_EQ(r.statistic, 0);
    ExpectShown(r.p, 0.009091, 1e-6, "p");
    EXPECT_EQ(r.pValue, RankPValue::NormalApproximation);
    EXPECT_EQ(r.n, 9);  // the tenth difference is 0, dropped
    // R's uniroot: -1.400030672 in [-2.949920800, -1.050017991]; the steps it found to 1e-4:
    ExpectShown(r.estimate, -1.4, 1e-10, "estimate");
    ExpectShown(r.CI.lower, -2.95, 1e-10, "CI lower");
    ExpectShown(r.CI.upper, -1.05, 1e-10, "CI upper");
    EXPECT_EQ(r.rankBiserial.value, -1);
}

TEST(RankTestReference, SleepAsTwoGroups)
{
    // wilcox.test(extra ~ group, data = sleep, conf.int = TRUE): W = 25.5, p = 0.06932757543,
    // uniroot's estimate -1.346388492 near the median of the differences, -1.35.
    const RankOutcome outcome = RankSumTest(kSleep1, kSleep2, Options(Alternative::TwoSided));
    ASSERT_TRUE(outcome.result);
    const RankTestResult& r = *outcome.result;
    // Of the 100 pairs between the groups, 25.5 favour the first, a tie counting as half. That
    // also gives the r_rb checked below: 2 · 25.5 / 100 - 1 = -0.49.
    EXPECT_EQ(r.statistic, 25.5);
    ExpectShown(r.p, 0.06933, 1e-5, "p");
    EXPECT_EQ(r.pValue, RankPValue::NormalApproximation);
    ExpectShown(r.estimate, -1.35, 1e-10, "estimate");
    ExpectShown(r.CI.lower, -3.6, 1e-10, "CI lower");  // R: -3.59994709104
    ExpectShown(r.CI.upper, 0.1, 1e-10, "CI upper");   // R: 0.09995355988
    // The report's "r_rb = −0.49, 95% CI [−0.78, −0.02]".
    ExpectShown(r.rankBiserial.value, -0.49, 1e-12, "r_rb");
    ExpectShown(r.rankBiserial.CI.lower, -0.78, 0.01, "r_rb lower");
    ExpectShown(r.rankBiserial.CI.upper, -0.02, 0.01, "r_rb upper");
}

TEST(RankTestReference, HelpPagePairsTwoSidedExact)
{
    const std::vector<double> x = {1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30};
    const std::vector<double> y = {0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29};
    const RankOutcome outcome = SignedRankTest(Differences(x, y), Options(Alternative::TwoSided));
    ASSERT_TRUE(outcome.result);
    const RankTestResult& r = *outcome.result;
    // The negative differences, -0.08 and -0.147, have ranks 2 and 3 by size, so the positive
    // ranks sum to 45 - 5 = 40.
    EXPECT_EQ(r.statistic, 40);
    // Ten of the 2^9 = 512 sign patterns give a rank sum of 5 or less, so the two-sided p is 2 ·
    // 10 / 512, which a double holds exactly.
    EXPECT_DOUBLE_EQ(r.p, 0.0390625);
    EXPECT_EQ(r.pValue, RankPValue::Exact);
    ExpectShown(r.estimate, 0.46, 1e-10, "estimate");
    ExpectShown(r.CI.lower, 0.01, 1e-10, "CI lower");
    ExpectShown(r.CI.upper, 0.786, 1e-10, "CI upper");
}

TEST(RankTestReference, HelpPageTwoGroupsGreaterExact)
{
    const std::vector<double> x = {0.80, 0.83, 1.89, 1.04, 1.45, 1.38, 1.91, 1.64, 0.73, 1.46};
    const std::vector<double> y = {1.15, 0.88, 0.90, 0.74, 1.21};
    const RankOutcome outcome = RankSumTest(x, y, Options(Alternative::Greater));
    ASSERT_TRUE(outcome.result);
    const RankTestResult& r = *outcome.result;
    // In 35 of the 10 · 5 = 50 pairs the x value is the larger, and no pair is tied.
    EXPECT_EQ(r.statistic, 35);
    ExpectShown(r.p, 0.1272061272, 1e-10, "p");
    EXPECT_EQ(r.pValue, RankPValue::Exact);
    ExpectShown(r.estimate, 0.305, 1e-10, "estimate");
    ExpectShown(r.CI.lower, -0.08, 1e-10, "CI lower");
    // With the alternative Greater the interval is bounded only from below.
    EXPECT_EQ(r.CI.upper, kInf);
}

// ---- the exact distributions against R ----

struct DistributionRow {
    const char* call;  // R's own call, which printed the value
    double actual;
    double expected;
};

TEST(RankDistribution, AgreesWithR)
{
    const RankDistribution signed49 = RankDistribution::SignedRank(49);
    const RankDistribution signed10 = RankDistribution::SignedRank(10);
    const RankDistribution sum49 = RankDistribution::RankSum(49, 49);
    // UpperTail includes its argument while R's upper tail does not, so R's P(W > 1200) is asked
    // for here as UpperTail(1201). A quantile is the smallest value whose lower tail reaches the
    // probability: for groups of 3 and 4, 1/35 = 0.029 falls short of 0.05 and 2/35 = 0.057 does
    // not, hence 1.
    const DistributionRow rows[] = {
        {"psignrank(300, 49)", signed49.LowerTail(300), 7.5176423512957069e-04},
        {"psignrank(10, 10)", signed10.LowerTail(10), 4.19921875e-02},
        {"psignrank(0, 49)", signed49.LowerTail(0), 1.7763568394002524e-15},
        {"pwilcox(1000, 49, 49)", sum49.LowerTail(1000), 7.7968162023427587e-02},
        {"pwilcox(1200, 49, 49, lower.tail = FALSE)", sum49.UpperTail(1201), 0.5},
        {"pwilcox(0, 49, 49)", sum49.LowerTail(0), 3.9250145964816453e-29},
        {"qsignrank(0.025, 49)", static_cast<double>(signed49.Quantile(0.025)), 416},
        {"qsignrank(0.975, 49)", static_cast<double>(signed49.Quantile(0.975)), 809},
        {"qwilcox(0.025, 49, 49)", static_cast<double>(sum49.Quantile(0.025)), 925},
        {"qwilcox(0.05, 3, 4)", static_cast<double>(RankDistribution::RankSum(3, 4).Quantile(0.05)), 1},
    };
    // The tolerance is relative, so a probability near 1e-29 is held to as many digits as one near
    // 0.5.
    for (const DistributionRow& row : rows)
        EXPECT_NEAR(row.actual, row.expected, 1e-14 * row.expected) << row.call;
}

TEST(RankDistribution, TailsMeetAndMirror)
{
    // Two groups of 49 count beyond 64 bits: both tails of every value must
    // still add to 1 plus that value's own probability, and mirror each other.
    const RankDistribution sum49 = RankDistribution::RankSum(49, 49);
    ASSERT_EQ(sum49.Maximum(), 49 * 49);
    // The maximum, 2401, is a multiple of 7, so the steps land on both ends. At q = 0 the loop
    // also asks for LowerTail(-1), which has to come out as 0.
    for (int q = 0; q <= sum49.Maximum(); q += 7) {
        const double own = sum49.LowerTail(q) - sum49.LowerTail(q - 1);
        // Both tails include q, so its own probability is counted twice and one copy is taken off.
        EXPECT_NEAR(sum49.LowerTail(q) + sum49.UpperTail(q) - own, 1, 1e-15) << q;
        EXPECT_NEAR(sum49.LowerTail(q), sum49.UpperTail(sum49.Maximum() - q), 1e-15 * sum49.LowerTail(q)) << q;
    }
}

// ---- the pairwise values' order statistics against sorting them all ----

TEST(PairwiseOrder, EveryOrderStatisticAsSortingGivesIt)
{
    // The fixed seed repeats the same values on each run with a given standard library.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> coarse(-6, 6);  // many equal values, and zeros of both signs
    std::normal_distribution<double> fine(0, 1e3);
    for (const bool tied : {true, false}) {
        std::vector<double> x(23);
        std::vector<double> y(17);
        for (double& v : x)
            v = tied ? coarse(random) * 0.5 : fine(random);
        for (double& v : y)
            v = tied ? coarse(random) : fine(random);
        // Set before sorting, so that both signs of zero are sure to occur. They compare equal, so
        // the exact comparisons below accept either.
        if (tied) {
            x[0] = -0.0;
            y[0] = 0.0;
        }
        std::sort(x.begin(), x.end());
        std::sort(y.begin(), y.end());
        std::vector<double> walsh;
        // Starting j at i pairs each value with itself as well, giving 23 · 24 / 2 averages.
        for (std::size_t i = 0; i < x.size(); ++i)
            for (std::size_t j = i; j < x.size(); ++j)
                walsh.push_back(x[i] * 0.5 + x[j] * 0.5);
        std::vector<double> differences;
        for (const double xi : x)
            for (const double yj : y)
                differences.push_back(xi - yj);
        std::sort(walsh.begin(), walsh.end());
        std::sort(differences.begin(), differences.end());
        // The functions count k from 1, while the sorted vectors are indexed from 0.
        for (std::size_t k = 1; k <= walsh.size(); ++k)
            ASSERT_EQ(KthWalshAverage(x, static_cast<std::int64_t>(k)), walsh[k - 1]) << "tied " << tied << ", k " << k;
        for (std::size_t k = 1; k <= differences.size(); ++k)
            ASSERT_EQ(KthDifference(x, y, static_cast<std::int64_t>(k)), differences[k - 1])
                << "tied " << tied << ", k " << k;
        // An even count takes the mean of the two middle averages; the odd count of differences
        // has a single middle one.
        EXPECT_EQ(MedianWalshAverage(x), (walsh[walsh.size() / 2 - 1] + walsh[walsh.size() / 2]) / 2);  // 276 averages
        EXPECT_EQ(MedianDifference(x, y), differences[differences.size() / 2]);  // 391 differences
    }
}

// ---- the rank-biserial r against its formulas ----

TEST(RankBiserial, FollowsTheFormulasAndTheDirection)
{
    const std::vector<double> x = {3.1, 4.7, 2.2, 5.9, 4.1, 3.8};
    const std::vector<double> y = {2.0, 2.9, 3.3, 1.4, 2.5};
    const double z = 1.959963984540054;  // qnorm(0.975)
    // Two groups: U of group 2 counts the pairs where group 2 is larger.
    double U2 = 0;
    for (const double xi : x)
        for (const double yj : y)
            U2 += yj > xi ? 1 : yj == xi ? 0.5 : 0;
    // Group 2 is larger in 4 of the 30 pairs, so r = 1 - 8/30, about 0.73.
    const double r = 1 - 2 * U2 / (6.0 * 5.0);
    const double SE = std::sqrt((6.0 + 5.0 + 1) / (3 * 6.0 * 5.0));
    const RankOutcome forward = RankSumTest(x, y, Options(Alternative::TwoSided));
    ASSERT_TRUE(forward.result);
    EXPECT_GT(r, 0) << "group 1 tends to be larger";
    EXPECT_NEAR(forward.result->rankBiserial.value, r, 1e-15);
    // The limits are taken on the atanh scale and brought back with tanh, so they stay within -1
    // and 1 and are not symmetric about r.
    EXPECT_NEAR(forward.result->rankBiserial.CI.lower, std::tanh(std::atanh(r) - z * SE), 1e-12);
    EXPECT_NEAR(forward.result->rankBiserial.CI.upper, std::tanh(std::atanh(r) + z * SE), 1e-12);
    const RankOutcome backward = RankSumTest(y, x, Options(Alternative::TwoSided));
    EXPECT_NEAR(backward.result->rankBiserial.value, -r, 1e-15) << "its sign follows the difference";

    // Signed ranks over the non-zero differences.
    const std::vector<double> d = {1.5, -0.5, 2.5, 0.0, 3.5, -4.5, 5.5};
    const double plus = 2 + 3 + 4 + 6;  // ranks of |d| without the zero: 0.5 1, 1.5 2, 2.5 3, 3.5 4, 4.5 5, 5.5 6
    // The negative values are -0.5 and -4.5. With 15 for the positive ranks, r is (15 - 6) / 21,
    // about 0.43.
    const double minus = 1 + 5;
    const double rs = (plus - minus) / (plus + minus);
    // Counts the six non-zero differences, not all seven values.
    const double n = 6;
    const double SEs = std::sqrt((2 * n * n * n + 3 * n * n + n) / 6) / ((n * n + n) / 2);
    const RankOutcome signedRanks = SignedRankTest(d, Options(Alternative::TwoSided));
    ASSERT_TRUE(signedRanks.result);
    EXPECT_NEAR(signedRanks.result->rankBiserial.value, rs, 1e-15);
    EXPECT_NEAR(signedRanks.result->rankBiserial.CI.lower, std::tanh(std::atanh(rs) - z * SEs), 1e-12);
    EXPECT_NEAR(signedRanks.result->rankBiserial.CI.upper, std::tanh(std::atanh(rs) + z * SEs), 1e-12);
}

TEST(RankBiserial, OneGroupEntirelyAboveTheOther)
{
    // r = 1: the upper limit is 1, the lower one is taken one rank step inside.
    const std::vector<double> x = {10, 11, 12, 13};
    const std::vector<double> y = {1, 2, 3};
    const RankOutcome outcome = RankSumTest(x, y, Options(Alternative::TwoSided));
    ASSERT_TRUE(outcome.result);
    const EffectSize& r = outcome.result->rankBiserial;
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(r.CI.upper, 1);
    // atanh(1) is infinite, so the lower limit starts from the r that one reversed pair out of 4 ·
    // 3 = 12 would give: 1 - 2/12.
    const double inside = 1 - 2.0 / 12;
    EXPECT_NEAR(r.CI.lower, std::tanh(std::atanh(inside) - 1.959963984540054 * std::sqrt(8.0 / 36)), 1e-12);
    // Swapping the groups must mirror the interval: the limit at 1 becomes one at -1, and the
    // other changes sign and side.
    const RankOutcome below = RankSumTest(y, x, Options(Alternative::TwoSided));
    EXPECT_EQ(below.result->rankBiserial.value, -1);
    EXPECT_EQ(below.result->rankBiserial.CI.lower, -1);
    EXPECT_NEAR(below.result->rankBiserial.CI.upper, -r.CI.lower, 1e-15);
}

// ---- extremes ----

TEST(RankTestExtremes, TwoValuesAndTheSmallestSample)
{
    const RankOutcome pairs = SignedRankTest(std::vector<double>{1.5, 2.5}, Options(Alternative::TwoSided));
    ASSERT_TRUE(pairs.result);
    // Both values are positive, so the statistic is 1 + 2 = 3, its maximum. One of four sign
    // patterns reaches it, and doubling 1/4 gives the p of 0.5.
    EXPECT_EQ(pairs.result->statistic, 3);
    EXPECT_EQ(pairs.result->p, 0.5);  // wilcox.test(c(1.5, 2.5))
    EXPECT_EQ(pairs.result->rankBiserial.CI.upper, 1);
    EXPECT_LT(pairs.result->rankBiserial.CI.lower, 1);
    // A single value has two sign patterns, so doubling 1/2 gives p = 1, and the interval for r
    // spans the whole range.
    const RankOutcome one = SignedRankTest(std::vector<double>{4}, Options(Alternative::TwoSided));
    ASSERT_TRUE(one.result);
    EXPECT_EQ(one.result->p, 1);
    EXPECT_EQ(one.result->rankBiserial.CI.lower, -1) << "never NaN, never of zero width";
    EXPECT_EQ(one.result->rankBiserial.CI.upper, 1);
}

// The outcome is computed while the row is built, so each test call has returned before the loop
// checks the first one.
struct ProblemRow {
    const char* what;
    RankOutcome outcome;
    RankProblem problem;
};

TEST(RankTestExtremes, NoTestWhereThereIsNoneToMake)
{
    // These values become all-zero differences only because the first row passes a test value of
    // 2. As both groups of a rank-sum test they are all tied instead.
    const std::vector<double> same = {2, 2, 2};
    const std::vector<double> none;
    const std::vector<double> withNaN = {1, std::nan(""), 3};
    const ProblemRow rows[] = {
        {"all differences zero", SignedRankTest(same, Options(Alternative::TwoSided, 95, 2)),
         RankProblem::AllDifferencesZero},
        {"no values", SignedRankTest(none, Options(Alternative::TwoSided)), RankProblem::NoValues},
        {"an empty group", RankSumTest(same, none, Options(Alternative::TwoSided)), RankProblem::NoValues},
        {"all tied", RankSumTest(same, same, Options(Alternative::TwoSided)), RankProblem::AllTied},
        {"not finite", RankSumTest(withNaN, same, Options(Alternative::TwoSided)), RankProblem::NotFinite},
    };
    for (const ProblemRow& row : rows) {
        // Non-fatal checks, so one failing row does not hide the ones after it.
        EXPECT_FALSE(row.outcome.result) << row.what;
        EXPECT_EQ(row.outcome.problem, row.problem) << row.what;
    }
}

}  // namespace
