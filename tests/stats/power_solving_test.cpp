// Solving a plan for n, for power and for the effect size agree with one
// another: the whole n is the smallest that reaches the power, the effect
// found gives back its power, and the power curve crosses the target at the
// exact n.

#include "stats/power.h"
#include "stats/power_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

struct Case {
    const char* what;
    StudyDesign design;
    Alternative alternative;
    double alpha;
    double ratio;
    double d;
    double power;
};

std::ostream& operator<<(std::ostream& out, const Case& row)
{
    return out << row.what;
}

PlanSettings Settings(const Case& row)
{
    PlanSettings settings;
    settings.design = row.design;
    settings.alternative = row.alternative;
    settings.alpha = row.alpha;
    settings.allocationRatio = row.ratio;
    return settings;
}

class SampleSize : public testing::TestWithParam<Case> {};

TEST_P(SampleSize, WholeNReachesThePowerAndOneFewerDoesNot)
{
    const Case& row = GetParam();
    const PlanOutcome outcome = SolveSampleSize(Settings(row), row.d, row.power);
    ASSERT_TRUE(outcome.plan);
    const StudyPlan& plan = *outcome.plan;
    EXPECT_GE(plan.power, row.power);
    const PlanOutcome atWhole = SolvePower(Settings(row), row.d, plan.n1);
    ASSERT_TRUE(atWhole.plan);
    EXPECT_EQ(atWhole.plan->power, plan.power);
    EXPECT_EQ(atWhole.plan->n2, plan.n2);
    const PlanOutcome oneFewer = SolvePower(Settings(row), row.d, plan.n1 - 1);
    if (oneFewer.plan) {
        EXPECT_LT(oneFewer.plan->power, row.power);
    } else {  // n - 1 leaves a group below 2
        EXPECT_TRUE(plan.reachedAtSmallest);
    }
    // Group 2 rounded up may carry the power below the exact n, never above it.
    EXPECT_LE(plan.n1, std::max(2.0, std::ceil(plan.nExact)));
    if (row.design != StudyDesign::TwoSample || row.ratio == 1) {
        EXPECT_GE(plan.n1, plan.nExact);
    }
}

TEST_P(SampleSize, EffectFoundAtTheWholeNGivesBackItsPower)
{
    const Case& row = GetParam();
    const PlanOutcome solved = SolveSampleSize(Settings(row), row.d, row.power);
    ASSERT_TRUE(solved.plan);
    const PlanOutcome effect = SolveEffectSize(Settings(row), solved.plan->n1, solved.plan->power);
    ASSERT_TRUE(effect.plan);
    // Two-sided, the effect found is positive whatever the sign of the one given.
    EXPECT_NEAR(effect.plan->d, row.alternative == Alternative::TwoSided ? std::abs(row.d) : row.d,
                1e-9 * std::abs(row.d));
    EXPECT_NEAR(effect.plan->power, solved.plan->power, 1e-12);
}

TEST_P(SampleSize, PowerCurveCrossesTheTargetAtTheExactN)
{
    const Case& row = GetParam();
    const PlanOutcome solved = SolveSampleSize(Settings(row), row.d, row.power);
    ASSERT_TRUE(solved.plan);
    const StudyPlan& plan = *solved.plan;
    const auto curve = PowerCurve(Settings(row), plan);
    ASSERT_EQ(curve.size(), 200u);
    EXPECT_EQ(curve.front().n, std::max(2.0, row.design == StudyDesign::TwoSample ? 2 / row.ratio : 2));
    EXPECT_DOUBLE_EQ(curve.back().n, std::max(2 * plan.n1, curve.front().n + 1));
    for (std::size_t i = 1; i < curve.size(); ++i) {
        ASSERT_GE(curve[i].power, curve[i - 1].power) << "at n = " << curve[i].n;
        EXPECT_EQ(curve[i].power >= row.power, curve[i].n >= plan.nExact) << "at n = " << curve[i].n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SampleSize,
    testing::Values(
        Case{"two samples, the manual's", StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 1, 0.5, 0.9},
        Case{"two samples, negative d", StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 1, -0.5, 0.9},
        Case{"two samples, d = 0.01", StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 1, 0.01, 0.9},
        Case{"two samples, ratio 2.5", StudyDesign::TwoSample, Alternative::Greater, 0.01, 2.5, 0.3, 0.8},
        // Group 2 rounded up carries the power at an n1 below the exact one.
        Case{"two samples, ratio 0.7", StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 0.7, 0.9, 0.8},
        Case{"two samples, ratio 0.1", StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 0.1, 1.2, 0.8},
        Case{"one sample, Less", StudyDesign::OneSample, Alternative::Less, 0.05, 1, -0.35, 0.95},
        Case{"pairs, alpha 0.001", StudyDesign::Paired, Alternative::TwoSided, 0.001, 1, 0.8, 0.99},
        Case{"pairs, a power just above alpha", StudyDesign::Paired, Alternative::Greater, 0.05, 1, 0.2, 0.0501},
        // d = 5.79 has power 0.8 at n = 2.
        Case{"one sample, reached at n = 2", StudyDesign::OneSample, Alternative::Greater, 0.05, 1, 6, 0.8}));

TEST(SampleSizeSmallest, ReachedAtTwoSaysSo)
{
    PlanSettings settings;
    settings.design = StudyDesign::OneSample;
    const PlanOutcome outcome = SolveSampleSize(settings, 100, 0.8);
    ASSERT_TRUE(outcome.plan);
    EXPECT_TRUE(outcome.plan->reachedAtSmallest);
    EXPECT_EQ(outcome.plan->n1, 2);
    EXPECT_EQ(outcome.plan->nExact, 2);
    EXPECT_GE(outcome.plan->power, 0.8);
}

// ratio·n1 in doubles lies just above a whole number for these; group 2 is
// that number, not one more.
TEST(GroupTwo, RatioTimesNRoundsUpFromItsDecimalValue)
{
    PlanSettings settings;
    settings.allocationRatio = 0.1;
    const PlanOutcome tenth = SolvePower(settings, 0.5, 30);
    ASSERT_TRUE(tenth.plan);
    EXPECT_EQ(tenth.plan->n2, 3);
    settings.allocationRatio = 0.7;
    const PlanOutcome seventh = SolvePower(settings, 0.5, 11);
    ASSERT_TRUE(seventh.plan);
    EXPECT_EQ(seventh.plan->n2, 8);  // 7.7 up
}

}  // namespace
