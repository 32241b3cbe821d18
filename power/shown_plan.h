#pragma once

#include <QString>

#include "desktop/result_table.h"
#include "stats/power.h"

// What the window shows of a solved plan, in the words a user reads: its
// rows as shown and at full precision, and the sentence for a protocol.
struct ShownPlan {
    PlanSettings settings;
    StudyPlan plan;
    ResultTable table;
    QString sentence;
};

ShownPlan ShowPlan(const PlanSettings& settings, const StudyPlan& plan);
