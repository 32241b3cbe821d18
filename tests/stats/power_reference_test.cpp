// Power and sample size against R 4.2's power.t.test and a power program's
// manual, each at the digits shown there.

#include "stats/noncentral_t.h"
#include "stats/power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A figure shown to `digits` significant digits matches the reference's.
void ExpectSignificant(double value, double reference, int digits, const char* what)
{
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(reference))) - digits + 1);
    EXPECT_NEAR(value, reference, 0.5 * unit) << what;
}

PlanSettings Settings(StudyDesign design, Alternative alternative, double alpha)
{
    PlanSettings settings;
    settings.design = design;
    settings.alternative = alternative;
    settings.alpha = alpha;
    return settings;
}

// R counts both tails of a two-sided test only with strict = TRUE; by default
// it counts the near one, which is the one-sided test at alpha/2.
struct RRow {
    const char* call;
    PlanSettings settings;
    double d;
    double n;      // given; 0 when R solves for it
    double power;  // given when R solves for n
    double expected;
    int digits;
};

class RPowerTTest : public testing::TestWithParam<RRow> {};

TEST_P(RPowerTTest, GivesRsFigure)
{
    const RRow& row = GetParam();
    if (row.n > 0) {
        const PlanOutcome outcome = SolvePower(row.settings, row.d, row.n);
        ASSERT_TRUE(outcome.plan) << row.call;
        ExpectSignificant(outcome.plan->power, row.expected, row.digits, row.call);
    } else {
        const PlanOutcome outcome = SolveSampleSize(row.settings, row.d, row.power);
        ASSERT_TRUE(outcome.plan) << row.call;
        ExpectSignificant(outcome.plan->nExact, row.expected, row.digits, row.call);
        EXPECT_EQ(outcome.plan->n1, std::ceil(row.expected)) << row.call;
    }
}

const PlanSettings kTwoSamplesStrict = Settings(StudyDesign::TwoSample, Alternative::TwoSided, 0.05);
const PlanSettings kTwoSamplesNearTail = Settings(StudyDesign::TwoSample, Alternative::Greater, 0.025);
const PlanSettings kOneSampleStrict = Settings(StudyDesign::OneSample, Alternative::TwoSided, 0.05);
const PlanSettings kOneSampleNearTail = Settings(StudyDesign::OneSample, Alternative::Greater, 0.025);

INSTANTIATE_TEST_SUITE_P(
    Rows, RPowerTTest,
    testing::Values(RRow{"power.t.test(n = 20, delta = 1, strict = TRUE)", kTwoSamplesStrict, 1, 20, 0, 0.8689530, 7},
                    RRow{"power.t.test(n = 20, delta = 1)", kTwoSamplesNearTail, 1, 20, 0, 0.8689528, 7},
                    RRow{"power.t.test(power = 0.90, delta = 1, strict = TRUE)", kTwoSamplesStrict, 1, 0, 0.9, 22.02109,
                         7},
                    RRow{"power.t.test(power = 0.90, delta = 1)", kTwoSamplesNearTail, 1, 0, 0.9, 22.02110, 7},
                    RRow{"power.t.test(delta = 0.5, power = 0.8, type = \"one.sample\", strict = TRUE)",
                         kOneSampleStrict, 0.5, 0, 0.8, 33.3671, 6},
                    RRow{"power.t.test(delta = 0.5, power = 0.8, type = \"one.sample\")", kOneSampleNearTail, 0.5, 0,
                         0.8, 33.3672, 6}));

// Strict and not differ by the far tail alone, at R's own digits.
TEST(RPowerTTestTails, StrictAddsTheFarTail)
{
    const PlanOutcome outcome = SolvePower(kTwoSamplesStrict, 1, 20);
    ASSERT_TRUE(outcome.plan);
    const StudyPlan& plan = *outcome.plan;
    const double farTail = NoncentralTTails(plan.DF, plan.noncentrality, -plan.criticalT).lower;
    ExpectSignificant(plan.power - farTail, 0.8689528, 7, "near tail");
    ExpectSignificant(farTail, 2.0e-7, 1, "far tail");  // 0.8689530 - 0.8689528
}

TEST(PowerProgramManual, TwoIndependentGroups)
{
    const PlanOutcome outcome = SolveSampleSize(kTwoSamplesStrict, 0.5, 0.90);
    ASSERT_TRUE(outcome.plan);
    const StudyPlan& plan = *outcome.plan;
    EXPECT_EQ(plan.n1, 86);
    EXPECT_EQ(plan.n2, 86);
    EXPECT_EQ(plan.nTotal, 172);
    EXPECT_EQ(plan.DF, 170);
    EXPECT_FALSE(plan.reachedAtSmallest);
    EXPECT_NEAR(plan.power, 0.9032, 0.00005);
    EXPECT_NEAR(plan.criticalT, 1.9740, 0.00005);
    EXPECT_NEAR(plan.noncentrality, 3.2787, 0.00005);
}

TEST(PowerProgramManual, MatchedPairs)
{
    const PlanOutcome outcome = SolvePower(Settings(StudyDesign::Paired, Alternative::TwoSided, 0.05), 0.421637, 50);
    ASSERT_TRUE(outcome.plan);
    const StudyPlan& plan = *outcome.plan;
    EXPECT_EQ(plan.nTotal, 50);
    EXPECT_EQ(plan.DF, 49);
    EXPECT_NEAR(plan.power, 0.832114, 0.0000005);
    EXPECT_NEAR(plan.noncentrality, 2.981424, 0.0000005);
}

}  // namespace
