/*
 * Turns typed figures into a standardised effect. Each figure is checked first and its problem
 * collected, so that several can be reported together; d is set only when the list stays empty.
 */
#include "stats/planned_effect.h"

#include <cmath>

namespace {

void CheckFinite(double value, PlanFigure figure, PlanProblems& problems)
{
    if (!std::isfinite(value))
        problems.push_back({PlanProblem::NotFinite, figure});
}

void CheckSD(double SD, PlanFigure figure, PlanProblems& problems)
{
    // Tested first, since NaN <= 0 is false and a NaN would pass as a good SD.
    if (!std::isfinite(SD))
        problems.push_back({PlanProblem::NotFinite, figure});
    else if (SD <= 0)
        problems.push_back({PlanProblem::SDNotPositive, figure});
}

}  // namespace

PlannedEffect EffectFromDifference(double difference, double SD)
{
    PlannedEffect effect;
    CheckFinite(difference, PlanFigure::Difference, effect.problems);
    CheckSD(SD, PlanFigure::SD, effect.problems);
    if (effect.problems.empty())
        effect.d = difference / SD;
    return effect;
}

PlannedEffect EffectFromPairedSDs(double difference, double SD1, double SD2, double correlation)
{
    PlannedEffect effect;
    CheckFinite(difference, PlanFigure::Difference, effect.problems);
    CheckSD(SD1, PlanFigure::SD1, effect.problems);
    CheckSD(SD2, PlanFigure::SD2, effect.problems);
    if (!std::isfinite(correlation))
        effect.problems.push_back({PlanProblem::NotFinite, PlanFigure::Correlation});
    else if (correlation < -1 || correlation > 1)
        effect.problems.push_back({PlanProblem::CorrelationOutsideRange, PlanFigure::Correlation});
    // The sum below needs positive SDs and r within -1..1, which keep both of its terms from being
    // negative.
    if (!effect.problems.empty())
        return effect;
    // (SD1 - SD2)² + 2·(1 - r)·SD1·SD2: no cancellation when r is near 1.
    const double variance = (SD1 - SD2) * (SD1 - SD2) + 2 * (1 - correlation) * SD1 * SD2;
    // SDs 3 and 4 with r = 0.5 give 1 + 12 = 13; SDs 3 and 3 with r = 1 give 0, which would divide
    // by zero.
    if (variance <= 0)
        effect.problems.push_back({PlanProblem::DifferencesSDZero, PlanFigure::Correlation});
    else
        effect.d = difference / std::sqrt(variance);
    return effect;
}
