#pragma once

#include <vector>

#include "graphs/drawing/canvas_picture.h"
#include "stats/power_curve.h"

// The power against group 1's n (power_curve.h) for a solved plan, with the
// plan's power marked as the target across the plot and its n marked up to
// it, and a caption with the design, d and α. Its trace stands on whole n and
// reads n and the power there; Enter goes to the plan's n.
CanvasPicture DrawPowerCurveGraph(const PlanSettings& settings, const StudyPlan& plan,
                                  const std::vector<PowerCurvePoint>& points);
// The same for equivalence (TOST), captioned with its bounds and the
// difference expected.
CanvasPicture DrawEquivalencePowerCurveGraph(const PlanSettings& settings, const EquivalenceEffect& effect,
                                             const EquivalencePlan& plan, const std::vector<PowerCurvePoint>& points);

// The x axis from 0 to a multiple of its tick step (1, 2 or 5 times a power
// of ten, at most 10 intervals) that holds the last point.
struct PowerCurveAxis {
    int most;
    int tickStep;
};
PowerCurveAxis PowerCurveAxisOf(double lastN);
