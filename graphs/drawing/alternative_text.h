#pragma once

#include "calc/alternative.h"

#include <QString>

// The alternative as a graph's words name it: "two-sided", "one-sided, less",
// "one-sided, greater".
QString AlternativeText(Alternative alternative);
