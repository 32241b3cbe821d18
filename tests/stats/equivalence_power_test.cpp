// The power of equivalence by two one-sided t-tests: a power program's
// manual at its digits, a brute-force integral over a grid, the sample size
// found as the smallest that reaches the power, and figures that cannot be
// planned.

#include "stats/equivalence_power.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The defaults are α .05 and equal groups. The ratio is group 2's size over group 1's, and has a
// meaning only for two groups.
PlanSettings Settings(StudyDesign design, double alpha = 0.05, double ratio = 1)
{
    PlanSettings settings;
    settings.design = design;
    settings.alpha = alpha;
    settings.allocationRatio = ratio;
    return settings;
}

// A commercial program's manual: two groups, true difference -4, SD 18,
// bounds ±19.2, α .05.
const EquivalenceEffect kManual{{-19.2, 19.2}, -4, 18};

// n is the size of each group, and decimals is the number of places the power is given to, which
// sets the tolerance.
struct ManualRow {
    double n;
    double power;
    int decimals;
};

class ManualPower : public testing::TestWithParam<ManualRow> {};

TEST_P(ManualPower, AtTheDigitsShown)
{
    const ManualRow& row = GetParam();
    const EquivalencePlanOutcome outcome = SolveEquivalencePower(Settings(StudyDesign::TwoSample), kManual, row.n);
    ASSERT_TRUE(outcome.plan);
    // Half a unit in the last place shown: 5e-6 for the rows with five decimals, 5e-4 for 0.039.
    EXPECT_NEAR(outcome.plan->at.power, row.power, 0.5 * std::pow(10.0, -row.decimals)) << "n " << row.n;
    EXPECT_EQ(outcome.plan->at.DF, 2 * row.n - 2);
}

INSTANTIATE_TEST_SUITE_P(EquivalencePower, ManualPower,
                         testing::Values(ManualRow{15, 0.69339, 5}, ManualRow{3, 0.039, 3}, ManualRow{8, 0.28871, 5},
                                         ManualRow{30, 0.94326, 5}, ManualRow{50, 0.99458, 5}));

TEST(EquivalenceSampleSize, ManualsNForEightyPercent)
{
    const EquivalencePlanOutcome outcome = SolveEquivalenceSampleSize(Settings(StudyDesign::TwoSample), kManual, 0.8);
    ASSERT_TRUE(outcome.plan);
    EXPECT_EQ(outcome.plan->n1, 19);
    EXPECT_EQ(outcome.plan->n2, 19);
    EXPECT_EQ(outcome.plan->nTotal, 38);
    EXPECT_GE(outcome.plan->at.power, 0.8);
}

// The power's integral as written, over v, by the midpoint rule on a fine grid.
double BruteForcePower(const PlanSettings& settings, const EquivalenceEffect& effect, double n1, double n2)
{
    // Given v, a chi-square variable with DF degrees of freedom, the sample SD is SD·sqrt(v/DF)
    // and the observed difference is an independent normal around the expected one. The power is
    // the chance that both tests reject at that v, weighted by the density of v. Paired designs
    // are computed as one sample, and n2 is not used for either.
    const bool two = settings.design == StudyDesign::TwoSample;
    const double DF = two ? n1 + n2 - 2 : n1 - 1;
    // For 15 in each group and SD 18 this is 18·sqrt(2/15), about 6.57.
    const double SE = effect.SD * (two ? std::sqrt(1 / n1 + 1 / n2) : 1 / std::sqrt(n1));
    // The whole of α goes into one tail, as each of the two tests is one-sided at α. The cut-off
    // below divides by this quantile, which is above 0 only while α is below one half.
    const double tc = boost::math::quantile(complement(boost::math::students_t(DF), settings.alpha));
    const boost::math::chi_squared chiSquare(DF);
    const boost::math::normal normal;
    // Beyond the v where the margins meet, both tests cannot reject.
    const double halfWidth = (effect.bounds.upper - effect.bounds.lower) / 2;
    // Setting tc·SE·sqrt(v/DF) equal to the half width and solving for v gives the second limit.
    // The first leaves out a chi-square tail of 1e-13, far below the tolerance of the comparison.
    const double end = std::min(boost::math::quantile(complement(chiSquare, 1e-13)),
                                DF * (halfWidth / (tc * SE)) * (halfWidth / (tc * SE)));
    constexpr int kSteps = 20000;
    const double h = end / kSteps;
    double sum = 0;
    for (int i = 0; i < kSteps; ++i) {
        // Midpoints keep v off 0, where the chi-square density is infinite for one degree of
        // freedom.
        const double v = (i + 0.5) * h;
        const double margin = tc * SE * std::sqrt(v / DF);
        // Both tests reject when the observed difference lies at least one margin inside each
        // bound, so this is the normal probability between lower + margin and upper - margin.
        const double between = boost::math::cdf(normal, (effect.bounds.upper - margin - effect.expected) / SE) -
                               boost::math::cdf(normal, (effect.bounds.lower + margin - effect.expected) / SE);
        // Near the upper end the two limits almost meet, and the clamp keeps rounding from adding
        // a negative probability.
        sum += boost::math::pdf(chiSquare, v) * std::max(0.0, between);
    }
    return sum * h;
}

TEST(EquivalencePowerAt, AgreesWithABruteForceIntegralOverAGrid)
{
    // The effects include uneven bounds, an expected difference off the centre and bounds that do
    // not contain 0, so a formula that assumes symmetry about 0 would fail.
    for (const StudyDesign design : {StudyDesign::OneSample, StudyDesign::Paired, StudyDesign::TwoSample})
        for (const double n : {3.0, 8.0, 40.0})
            for (const double ratio : {1.0, 2.5})
                for (const EquivalenceEffect& effect :
                     {EquivalenceEffect{{-0.5, 0.5}, 0, 1}, EquivalenceEffect{{-1, 0.3}, -0.2, 1},
                      EquivalenceEffect{{-19.2, 19.2}, -4, 18}, EquivalenceEffect{{2, 9}, 7, 4}})
                    for (const double alpha : {0.05, 0.1}) {
                        // The ratio changes nothing for one group, so a second pass would repeat
                        // the same case.
                        if (ratio != 1 && design != StudyDesign::TwoSample)
                            continue;
                        const PlanSettings settings = Settings(design, alpha, ratio);
                        // Group 2 need not be whole: 3 at a ratio of 2.5 gives 7.5, and DF is then
                        // 8.5 in the integral.
                        const double n2 = design == StudyDesign::TwoSample ? ratio * n : 0;
                        const double power = EquivalencePowerAt(settings, effect, n, n2).power;
                        EXPECT_NEAR(power, BruteForcePower(settings, effect, n, n2), 2e-6)
                            << "design " << static_cast<int>(design) << " n " << n << " ratio " << ratio << " expected "
                            << effect.expected << " alpha " << alpha;
                    }
}

// The n found reaches the power and the one below it does not, for each
// design, also at an uneven allocation.
TEST(EquivalenceSampleSize, IsTheSmallestThatReachesThePower)
{
    // The expected difference is 0.35 from the upper bound and 0.65 from the lower, so the two
    // tests do not contribute equally.
    const EquivalenceEffect effect{{-0.6, 0.4}, 0.05, 1};
    for (const StudyDesign design : {StudyDesign::OneSample, StudyDesign::Paired, StudyDesign::TwoSample})
        for (const double ratio : {1.0, 0.5, 3.0})
            for (const double power : {0.5, 0.8, 0.95}) {
                const PlanSettings settings = Settings(design, 0.05, ratio);
                const EquivalencePlanOutcome outcome = SolveEquivalenceSampleSize(settings, effect, power);
                ASSERT_TRUE(outcome.plan);
                const EquivalencePlan& plan = *outcome.plan;
                EXPECT_GE(plan.at.power, power);
                // Only n1 is lowered; the size of group 2 follows from the ratio in the settings.
                // When no plan exists at that n there is no power to compare, and the check is
                // passed over.
                const EquivalencePlanOutcome below = SolveEquivalencePower(settings, effect, plan.n1 - 1);
                if (below.plan) {
                    EXPECT_LT(below.plan->at.power, power) << "n " << plan.n1 << " ratio " << ratio;
                }
            }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct BadPlan {
    const char* name;
    double alpha;
    EquivalenceEffect effect;
    PlanInputProblem problem;
};

// Each row must give exactly one problem, because the test compares the whole list. With equal
// bounds at 0.5 the expected 0.5 is not between them either, yet only their order is reported.
const BadPlan kBadPlans[] = {
    {"BoundsReversed", 0.05, {{0.5, -0.5}, 0, 1}, {PlanProblem::BoundsNotOrdered, PlanFigure::UpperBound}},
    {"BoundsEqual", 0.05, {{0.5, 0.5}, 0.5, 1}, {PlanProblem::BoundsNotOrdered, PlanFigure::UpperBound}},
    {"BoundBeyondDouble", 0.05, {{-HUGE_VAL, 0.5}, 0, 1}, {PlanProblem::NotFinite, PlanFigure::LowerBound}},
    {"ExpectedOnABound",
     0.05,
     {{-0.5, 0.5}, 0.5, 1},
     {PlanProblem::ExpectedOutsideBounds, PlanFigure::ExpectedDifference}},
    {"SDZero", 0.05, {{-0.5, 0.5}, 0, 0}, {PlanProblem::SDNotPositive, PlanFigure::SD}},
    {"AlphaHalf", 0.5, {{-0.5, 0.5}, 0, 1}, {PlanProblem::AlphaNotBelowHalf, PlanFigure::Alpha}},
};

class BadEquivalencePlan : public testing::TestWithParam<BadPlan> {};

TEST_P(BadEquivalencePlan, IsRefusedWithItsProblem)
{
    const BadPlan& bad = GetParam();
    // The design and the power of 0.8 are valid, so a refusal comes from the row's own figures.
    const EquivalencePlanOutcome outcome =
        SolveEquivalenceSampleSize(Settings(StudyDesign::TwoSample, bad.alpha), bad.effect, 0.8);
    EXPECT_FALSE(outcome.plan);
    EXPECT_EQ(outcome.problems, PlanProblems{bad.problem});
}

INSTANTIATE_TEST_SUITE_P(EquivalencePower, BadEquivalencePlan, testing::ValuesIn(kBadPlans),
                         [](const testing::TestParamInfo<BadPlan>& bad) { return std::string(bad.param.name); });

// Outside the bounds the power is what the test's error rate allows, and
// is given; no n is sought for it.
TEST(EquivalencePower, OutsideTheBoundsIsAtMostAlpha)
{
    // The expected difference lies on the upper bound. With n = 200 the SE is 1/sqrt(200), about
    // 0.071, so the lower bound is some 14 SE away and its test practically always rejects. What
    // remains is the upper test, which rejects at its error rate of .05, hence a power just under
    // that.
    const EquivalenceEffect outside{{-0.5, 0.5}, 0.5, 1};
    const EquivalencePlanOutcome outcome = SolveEquivalencePower(Settings(StudyDesign::OneSample), outside, 200);
    ASSERT_TRUE(outcome.plan);
    EXPECT_LE(outcome.plan->at.power, 0.05);
    EXPECT_GT(outcome.plan->at.power, 0.04);
}

}  // namespace
