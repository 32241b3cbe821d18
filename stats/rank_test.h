#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "stats/data_reader.h"
#include "stats/t_test.h"

// The rank-based tests beside the t-test, as R's wilcox.test gives them with
// conf.int = TRUE: the Wilcoxon signed-rank test of one sample against the
// test value or of the pairs' differences, and the Wilcoxon–Mann–Whitney test
// of two groups; with the Hodges–Lehmann estimate, its interval, and the
// rank-biserial correlation with its interval. Each a pure function of the
// values and the test's options.

// How the p-value was found: from the statistic's exact distribution (fewer
// than 50 values, no ties, no zero differences), or from the normal
// approximation with the continuity correction and the tie-corrected variance.
enum class RankPValue { Exact, NormalApproximation };

// Why there is no rank test of these values.
enum class RankProblem {
    NoValues,            // a group without values
    NotFinite,           // a value that is not a finite number
    AllDifferencesZero,  // signed ranks: every value equals the test value
    AllTied,             // two groups: every value is the same
};

struct RankTestResult {
    double statistic = 0;  // V (signed ranks) or W (two groups)
    double p = 0;
    RankPValue pValue = RankPValue::Exact;
    std::int64_t n = 0;   // signed ranks: the non-zero differences; two groups: all values
    double estimate = 0;  // Hodges–Lehmann: the pseudomedian, or the shift of group 1 from group 2
    Interval CI;          // follows the alternative
    // False where so few values cannot reach the confidence asked for: the
    // limits then stand at the outermost pairwise values.
    bool confidenceReached = true;
    EffectSize rankBiserial;  // its sign follows the estimate's direction, its interval the alternative
};

struct RankOutcome {
    std::optional<RankTestResult> result;
    std::optional<RankProblem> problem;
};

// One sample's values against options.testValue, or the pairs' differences
// (group 1 minus group 2) against it.
RankOutcome SignedRankTest(std::span<const double> values, const TestOptions& options);
// Group 1 against group 2, the shift options.testValue under the null hypothesis.
RankOutcome RankSumTest(std::span<const double> group1, std::span<const double> group2, const TestOptions& options);

// From data, missing values left out: one sample; pairs matched by line, as
// the t-test matches them; two groups.
RankOutcome SignedRankTest(const DataColumn& group, const TestOptions& options);
RankOutcome SignedRankTest(const DataColumn& group1, const DataColumn& group2, const TestOptions& options);
RankOutcome RankSumTest(const DataColumn& group1, const DataColumn& group2, const TestOptions& options);
