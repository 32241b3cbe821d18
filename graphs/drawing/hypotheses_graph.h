#pragma once

#include "graphs/drawing/canvas_picture.h"
#include "stats/power.h"

// The null hypothesis' central t and the alternative's noncentral t at a
// solved plan's DF, over an x range that holds both (at most -40..40): α
// filled solid under the null's curve beyond the critical value(s), β (1 -
// power) hatched under the alternative's short of them, the critical values
// marked, and a caption with n, d, α and the power. Its trace stands on the
// alternative's curve and reads both hypotheses' tails at t; Enter goes to
// the critical values.
CanvasPicture DrawHypothesesGraph(const PlanSettings& settings, const StudyPlan& plan);

// The x axis' ends, whole numbers: -4..4 widened to hold the alternative's
// centre ±4 (held to ±36) and the critical values +1, within -40..40.
struct HypothesesRange {
    int from;
    int to;
};
HypothesesRange HypothesesRangeOf(const StudyPlan& plan, Alternative alternative);
