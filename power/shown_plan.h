#pragma once

#include <QString>
#include <optional>

#include "desktop/result_table.h"
#include "stats/equivalence_power.h"
#include "stats/power.h"

// What the window shows of a solved plan, in the words a user reads: its
// rows as shown and at full precision, and the sentence for a protocol.
struct ShownPlan {
    PlanSettings settings;
    StudyPlan plan;
    ResultTable table;
    QString sentence;
    // For equivalence: what the power against n is drawn from (the
    // difference's plan then holds its sizes, power, alpha and DF alone).
    struct Equivalence {
        EquivalenceEffect effect;
        EquivalencePlan plan;
        bool inD = false;
    };
    std::optional<Equivalence> equivalence;
};

ShownPlan ShowPlan(const PlanSettings& settings, const StudyPlan& plan);
ShownPlan ShowEquivalencePlan(const PlanSettings& settings, const ShownPlan::Equivalence& equivalence);
