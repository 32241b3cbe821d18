#pragma once

#include <QString>

#include "stats/equivalence.h"
#include "ttest/shown_test.h"

// Equivalence (TOST) as the t-test window shows it: its rows in each test's
// column below the test's own, and its sentence after the test's.

enum class BoundUnits { Difference, D };

struct EquivalenceBounds {
    BoundUnits units = BoundUnits::Difference;
    Interval bounds;  // as typed
};

struct ShownEquivalence {
    EquivalenceStatus status = EquivalenceStatus::Value;  // nothing is added unless Value
    QString SDNote;  // for bounds in d: the SD each column's bounds were made raw through
};

ShownEquivalence AddEquivalence(ShownTest& shown, const EquivalenceBounds& bounds);
