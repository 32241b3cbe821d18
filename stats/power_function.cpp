/*
 * From a plan's fixed settings the code works out a t-test's power at a given effect and size, the
 * second group's size at the allocation ratio, and the smallest first group.
 */
#include "stats/power_function.h"

#include "calc/student_t.h"
#include "stats/noncentral_t.h"

#include <algorithm>
#include <cmath>

PowerAtSize PowerAt(const PlanSettings& settings, double d, double n1, double n2)
{
    const bool twoSamples = settings.design == StudyDesign::TwoSample;
    PowerAtSize at;
    at.DF = twoSamples ? n1 + n2 - 2 : n1 - 1;
    // With 20 in each group the factor is √(400/40) ≈ 3.16, so d = 0.5 gives about 1.58.
    at.noncentrality = d * std::sqrt(twoSamples ? n1 * n2 / (n1 + n2) : n1);
    switch (settings.alternative) {
    case Alternative::TwoSided:
        at.criticalT = StudentUpperQuantile(at.DF, settings.alpha / 2);
        at.power = NoncentralTTails(at.DF, at.noncentrality, at.criticalT).upper +
                   NoncentralTTails(at.DF, at.noncentrality, -at.criticalT).lower;
        break;
    case Alternative::Greater:
        at.criticalT = StudentUpperQuantile(at.DF, settings.alpha);
        at.power = NoncentralTTails(at.DF, at.noncentrality, at.criticalT).upper;
        break;
    case Alternative::Less:
        // Student's t is symmetric about 0, so the lower critical value is the upper one negated.
        at.criticalT = -StudentUpperQuantile(at.DF, settings.alpha);
        at.power = NoncentralTTails(at.DF, at.noncentrality, at.criticalT).lower;
        break;
    }
    return at;
}

double Group2AtRatio(const PlanSettings& settings, double n1)
{
    return settings.design == StudyDesign::TwoSample ? settings.allocationRatio * n1 : 0;
}

double SmallestN(const PlanSettings& settings)
{
    // A ratio of 0.5 gives 4, since group 2 then has 0.5·4 = 2.
    return settings.design == StudyDesign::TwoSample ? std::max(2.0, 2 / settings.allocationRatio) : 2;
}
