// The figures that no plan can be made from, each named with its field, and
// nothing computed from them.

#include "stats/planned_effect.h"
#include "stats/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace {

// Gives the plan solvers and the effect-size functions figures they must refuse, and checks that
// the outcome holds no answer and lists exactly the expected problems. Settings defaults to a
// valid two-sample, two-sided plan, so a row spells out little beyond the figure it spoils.
// PlanRefused rows carry a call that the test body makes, while EffectRefused rows carry an effect
// already worked out. The remaining tests cover accepted neighbours: a ratio that a paired plan
// ignores, and paired effects at or near the ends of the correlation range.
PlanSettings Settings(StudyDesign design = StudyDesign::TwoSample, Alternative alternative = Alternative::TwoSided,
                      double alpha = 0.05, double ratio = 1)
{
    PlanSettings settings;
    settings.design = design;
    settings.alternative = alternative;
    settings.alpha = alpha;
    settings.allocationRatio = ratio;
    return settings;
}

// The call is kept as a function so that the solver runs inside the test body and not while the
// table is being built. The expected list is compared whole, so an extra problem fails the row
// just as a missing one does.
struct Refusal {
    const char* what;
    std::function<PlanOutcome()> solve;
    PlanProblems expected;
};

// GoogleTest prints a parameter through this operator, so a failing row shows its name instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const Refusal& row)
{
    return out << row.what;
}

class PlanRefused : public testing::TestWithParam<Refusal> {};

TEST_P(PlanRefused, NamesTheFigureAndComputesNothing)
{
    const PlanOutcome outcome = GetParam().solve();
    EXPECT_FALSE(outcome.plan);
    EXPECT_EQ(outcome.problems, GetParam().expected);
}

constexpr PlanInputProblem Problem(PlanProblem problem, PlanFigure figure)
{
    return {problem, figure};
}

// Static storage lets the lambdas in the table below use these plans without a capture.
const PlanSettings kTwoSamples = Settings();
const PlanSettings kGreater = Settings(StudyDesign::OneSample, Alternative::Greater);
const PlanSettings kLess = Settings(StudyDesign::OneSample, Alternative::Less);

INSTANTIATE_TEST_SUITE_P(
    Figures, PlanRefused,
    testing::Values(
        Refusal{"d = 0 for n",
                [] { return SolveSampleSize(kTwoSamples, 0, 0.8); },
                {Problem(PlanProblem::EffectZero, PlanFigure::EffectSize)}},
        Refusal{"d = 0 for power",
                [] { return SolvePower(kTwoSamples, 0, 20); },
                {Problem(PlanProblem::EffectZero, PlanFigure::EffectSize)}},
        Refusal{"d NaN",
                [] { return SolveSampleSize(kTwoSamples, NAN, 0.8); },
                {Problem(PlanProblem::NotFinite, PlanFigure::EffectSize)}},
        Refusal{"Greater with d < 0",
                [] { return SolveSampleSize(kGreater, -0.5, 0.8); },
                {Problem(PlanProblem::EffectAgainstAlternative, PlanFigure::EffectSize)}},
        Refusal{"Less with d > 0",
                [] { return SolvePower(kLess, 0.5, 20); },
                {Problem(PlanProblem::EffectAgainstAlternative, PlanFigure::EffectSize)}},
        Refusal{"power at alpha",
                [] { return SolveSampleSize(kTwoSamples, 0.5, 0.05); },
                {Problem(PlanProblem::PowerOutsideRange, PlanFigure::Power)}},
        Refusal{"power below alpha",
                [] { return SolveEffectSize(kTwoSamples, 20, 0.04); },
                {Problem(PlanProblem::PowerOutsideRange, PlanFigure::Power)}},
        Refusal{"power 1",
                [] { return SolveSampleSize(kTwoSamples, 0.5, 1); },
                {Problem(PlanProblem::PowerOutsideRange, PlanFigure::Power)}},
        Refusal{"power above 1",
                [] { return SolveEffectSize(kTwoSamples, 20, 1.5); },
                {Problem(PlanProblem::PowerOutsideRange, PlanFigure::Power)}},
        Refusal{"alpha 0",
                [] { return SolveSampleSize(Settings(StudyDesign::Paired, Alternative::TwoSided, 0), 0.5, 0.8); },
                {Problem(PlanProblem::AlphaOutsideRange, PlanFigure::Alpha)}},
        Refusal{"alpha 1",
                [] { return SolvePower(Settings(StudyDesign::Paired, Alternative::TwoSided, 1), 0.5, 20); },
                {Problem(PlanProblem::AlphaOutsideRange, PlanFigure::Alpha)}},
        Refusal{"alpha below 0, power still checked",
                [] { return SolveEffectSize(Settings(StudyDesign::OneSample, Alternative::TwoSided, -0.1), 20, 1.2); },
                {Problem(PlanProblem::AlphaOutsideRange, PlanFigure::Alpha),
                 Problem(PlanProblem::PowerOutsideRange, PlanFigure::Power)}},
        Refusal{
            "n 1", [] { return SolvePower(kTwoSamples, 0.5, 1); }, {Problem(PlanProblem::NBelowTwo, PlanFigure::N)}},
        Refusal{"n 1.5",
                [] { return SolveEffectSize(kTwoSamples, 1.5, 0.8); },
                {Problem(PlanProblem::NBelowTwo, PlanFigure::N)}},
        Refusal{"n 20.5",
                [] { return SolvePower(kTwoSamples, 0.5, 20.5); },
                {Problem(PlanProblem::NNotWhole, PlanFigure::N)}},
        Refusal{"n beyond 10 million",
                [] { return SolvePower(kTwoSamples, 0.5, 1e7 + 1); },
                {Problem(PlanProblem::NBeyondLimit, PlanFigure::N)}},
        Refusal{"n needed beyond 10 million",
                [] { return SolveSampleSize(kTwoSamples, 0.001, 0.9); },
                {Problem(PlanProblem::NBeyondLimit, PlanFigure::N)}},
        Refusal{"group 2 below 2 through the ratio",
                [] { return SolvePower(Settings(StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 0.4), 0.5, 2); },
                {Problem(PlanProblem::NBelowTwo, PlanFigure::AllocationRatio)}},
        Refusal{
            "group 2 beyond 10 million through the ratio",
            [] { return SolveEffectSize(Settings(StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 3), 4e6, 0.8); },
            {Problem(PlanProblem::NBeyondLimit, PlanFigure::AllocationRatio)}},
        Refusal{"group 2 needed beyond 10 million",
                [] {
                    // At a ratio of 100 this effect needs roughly 1.2 million in group 1, which is
                    // within the limit, but then about 118 million in group 2. The problem names N
                    // and not the ratio; n is the figure being solved for here.
                    return SolveSampleSize(Settings(StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 100), 0.003,
                                           0.9);
                },
                {Problem(PlanProblem::NBeyondLimit, PlanFigure::N)}},
        Refusal{"ratio 0",
                [] { return SolvePower(Settings(StudyDesign::TwoSample, Alternative::TwoSided, 0.05, 0), 0.5, 20); },
                {Problem(PlanProblem::RatioNotPositive, PlanFigure::AllocationRatio)}},
        Refusal{"every figure at once",
                [] { return SolvePower(Settings(StudyDesign::TwoSample, Alternative::TwoSided, 2, -1), 0, 1); },
                {Problem(PlanProblem::AlphaOutsideRange, PlanFigure::Alpha),
                 Problem(PlanProblem::RatioNotPositive, PlanFigure::AllocationRatio),
                 Problem(PlanProblem::EffectZero, PlanFigure::EffectSize),
                 Problem(PlanProblem::NBelowTwo, PlanFigure::N)}}));

// The ratio is not a figure of a one-sample or paired plan.
TEST(PlanRatio, IgnoredButForTwoSamples)
{
    // A ratio of 0 is refused for two samples in the table above, so getting a plan here shows
    // that pairs skip that check.
    const PlanOutcome outcome = SolvePower(Settings(StudyDesign::Paired, Alternative::TwoSided, 0.05, 0), 0.5, 20);
    ASSERT_TRUE(outcome.plan);
    EXPECT_EQ(outcome.plan->n2, 0);
    // The total counts pairs, not measurements: 20, not 40.
    EXPECT_EQ(outcome.plan->nTotal, 20);
}

// Unlike a Refusal, this holds the finished effect, so the function under test has already run
// when the test body starts.
struct EffectRow {
    const char* what;
    PlannedEffect effect;
    PlanProblems expected;
};

std::ostream& operator<<(std::ostream& out, const EffectRow& row)
{
    return out << row.what;
}

class EffectRefused : public testing::TestWithParam<EffectRow> {};

TEST_P(EffectRefused, NamesTheFigure)
{
    // This asks whether d is absent, not whether it is zero.
    EXPECT_FALSE(GetParam().effect.d);
    EXPECT_EQ(GetParam().effect.problems, GetParam().expected);
}

// Equal SDs with r = 1 leave differences that do not vary: 4 + 4 - 2 · 1 · 2 · 2 = 0, and d would
// divide by that zero. The problem is put on the correlation, since each SD is acceptable by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Figures, EffectRefused,
    testing::Values(
        EffectRow{"SD 0", EffectFromDifference(1, 0), {Problem(PlanProblem::SDNotPositive, PlanFigure::SD)}},
        EffectRow{"difference infinite",
                  EffectFromDifference(INFINITY, 1),
                  {Problem(PlanProblem::NotFinite, PlanFigure::Difference)}},
        EffectRow{"r above 1",
                  EffectFromPairedSDs(1, 2, 3, 1.2),
                  {Problem(PlanProblem::CorrelationOutsideRange, PlanFigure::Correlation)}},
        EffectRow{"r below -1",
                  EffectFromPairedSDs(1, 2, 3, -1.01),
                  {Problem(PlanProblem::CorrelationOutsideRange, PlanFigure::Correlation)}},
        EffectRow{
            "SD2 negative", EffectFromPairedSDs(1, 2, -3, 0.5), {Problem(PlanProblem::SDNotPositive, PlanFigure::SD2)}},
        EffectRow{"equal SDs, r = 1",
                  EffectFromPairedSDs(1, 2, 2, 1),
                  {Problem(PlanProblem::DifferencesSDZero, PlanFigure::Correlation)}}));

TEST(PairedEffect, FromBothSDsAndR)
{
    // sqrt(9 + 16 - 2·0.5·3·4) = sqrt(13)
    EXPECT_DOUBLE_EQ(*EffectFromPairedSDs(2, 3, 4, 0.5).d, 2 / std::sqrt(13.0));
    // r = -1 and r = 1 with unequal SDs are allowed: the differences still vary.
    EXPECT_DOUBLE_EQ(*EffectFromPairedSDs(2, 3, 4, -1).d, 2.0 / 7);
    // The SD of the differences is sqrt(9 + 16 - 24) = 1, so d equals the difference and keeps its
    // sign.
    EXPECT_DOUBLE_EQ(*EffectFromPairedSDs(-2, 3, 4, 1).d, -2.0);
}

// Near r = 1, SD1² + SD2² - 2·r·SD1·SD2 loses its digits to cancellation.
TEST(PairedEffect, KeepsItsDigitsNearRIsOne)
{
    // With both SDs 1 the variance of the differences is 2 · (1 - r) = 2^-39, which puts d near
    // 741,455. The tolerance below is scaled by that value, so it is a relative one.
    const double r = 1 - 0x1p-40;  // 1 - r exact
    EXPECT_NEAR(*EffectFromPairedSDs(1, 1, 1, r).d, 1 / std::sqrt(2 * 0x1p-40), 1e-12 * 1 / std::sqrt(2 * 0x1p-40));
}

}  // namespace
