#pragma once

#include <vector>

// What is wrong with the figures of a t-test, and where, for the window to
// say beside the field. A test computes nothing while there is one.
enum class Problem {
    NotFinite,                // a figure that is not a finite number
    NBelowTwo,                // fewer than 2 values or pairs
    NNotWhole,                // an n that is not a whole number
    SpreadNotPositive,        // an SD or SE of 0 or below
    BothSpreadsZero,          // Welch: both groups' SDs are 0
    CorrelationOutsideRange,  // r outside -1..1
    ConfidenceOutsideRange,   // a confidence level outside 0..100 (both excluded)
    ConfidenceBeyondDouble,   // a confidence level so near 0 or 100 that its level or α is below a double's range
    ZeroSD,                   // t is undefined: the standard deviation is 0
    ResultOutOfRange,         // a result that a double cannot hold
};

// Whose figure: a group's, the differences' (paired), or the test's own.
enum class Source { Group1, Group2, Differences, Test };

// Which figure of that source. Spread is the SD or the SE, as typed.
enum class Figure { N, Mean, Spread, Correlation, Confidence, TestValue, Data, Result };

struct InputProblem {
    Problem problem;
    Source source;
    Figure figure;

    friend bool operator==(const InputProblem&, const InputProblem&) = default;
};

using InputProblems = std::vector<InputProblem>;
