#pragma once

#include "stats/rank_test.h"
#include "ttest/data_run.h"
#include "ttest/shown_test.h"

// The rank-based test beside the t-test of data: a "Rank test" column after
// the test's, its rows (the statistic, p, the Hodges–Lehmann estimate with its
// limits, the rank-biserial r with its interval, and which p it is), and its
// sentence after the test's.
void AddRankTest(ShownTest& shown, const RankOutcome& outcome, TestDesign design, const TestOptions& options);
