// Plans at an alpha of 1e-16 and below, where the critical t at DF 1 is
// beyond 1e16: each ends, with the figure right. At DF 1 the critical t is
// c = cot(pi·tail) for the tail beyond it, and with c and the noncentrality
// delta that large, Z is nothing beside delta: the power is
// P(|Z'| < delta/c) = 2·Phi(delta/c) - 1. Figures from mpmath 1.3 at 30 digits.

#include "stats/power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

PlanSettings OneSample(Alternative alternative, double alpha)
{
    PlanSettings settings;
    settings.design = StudyDesign::OneSample;
    settings.alternative = alternative;
    settings.alpha = alpha;
    return settings;
}

struct EffectRow {
    const char* what;
    Alternative alternative;
    double alpha;
    double d;  // c·Phi^-1(0.9)/sqrt(2): the d that n 2 detects with power 0.8
};

TEST(PowerExtremes, EffectAtAlphaBeyondTheDoubleDigitsEnds)
{
    const EffectRow rows[] = {
        {"two-sided, alpha 1e-16: c 6.366e15", Alternative::TwoSided, 1e-16, 5769008922282433.8},
        {"one-sided, alpha 1e-17: c 3.183e16", Alternative::Greater, 1e-17, 28845044611412168.9},
        {"one-sided below, alpha 1e-17", Alternative::Less, 1e-17, -28845044611412168.9},
    };
    for (const EffectRow& row : rows) {
        const PlanOutcome outcome = SolveEffectSize(OneSample(row.alternative, row.alpha), 2, 0.8);
        ASSERT_TRUE(outcome.plan) << row.what;
        EXPECT_NEAR(outcome.plan->d, row.d, 1e-9 * std::abs(row.d)) << row.what;
        EXPECT_NEAR(outcome.plan->power, 0.8, 1e-9) << row.what;
    }
}

TEST(PowerExtremes, PowerAtDOf1e17Ends)
{
    // c = cot(pi·0.5e-17) = 6.366e16; 2·Phi(1e17·sqrt(2)/c) - 1.
    const PlanOutcome outcome = SolvePower(OneSample(Alternative::TwoSided, 1e-17), 1e17, 2);
    ASSERT_TRUE(outcome.plan);
    EXPECT_NEAR(outcome.plan->power, 0.9736789250782586, 1e-12);
}

// With a ratio of 1e-6, group 2 rounded up has its 2 from n1 1000001 on, which
// at d 3 already has a power of 0.989 (about Phi(3·sqrt(2) - 1.96)), where the
// exact n with group 2 at ratio·n1 is 2000000: the whole n lies a million
// below it, found without walking there one n at a time.
TEST(PowerExtremes, SmallestWholeNFarBelowTheExactOneEnds)
{
    PlanSettings settings;
    settings.allocationRatio = 1e-6;
    const PlanOutcome outcome = SolveSampleSize(settings, 3, 0.9);
    ASSERT_TRUE(outcome.plan);
    EXPECT_EQ(outcome.plan->n1, 1000001);
    EXPECT_EQ(outcome.plan->n2, 2);
    EXPECT_NEAR(outcome.plan->power, 0.98877, 1e-5);
}

}  // namespace
