#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/alternative.h"
#include "calc/table_pc.h"
#include "stats/group_summary.h"
#include "stats/input_problem.h"

// The t-tests, from summary figures or from data, each a pure function with
// its whole result or the problems of its figures. The data forms summarise
// the data and take the summary path, so both give the same results.

// Whether a group's spread is typed as its SD or as its SE.
enum class Spread { SD, SE };

// A group's figures as typed; `spread` is an SD or an SE, as TestOptions say.
struct GroupFigures {
    double n = 0;
    double mean = 0;
    double spread = 0;
};

struct TestOptions {
    Alternative alternative = Alternative::TwoSided;
    // The confidence level in percent, strictly between 0 and 100, read from
    // its typed digits as the table reads a Pc.
    TablePc confidence = ReadTablePc("95");
    double testValue = 0;  // mu0: the mean, or the mean difference, under the null hypothesis
    Spread spread = Spread::SD;
    double priorScale = 0.70710678118654752;  // r of the Bayes factor's Cauchy prior on the effect size
};

// α = 1 - confidence/100 and the level confidence/100, each to a double's
// precision from the confidence's digits: 99.9999999999999999 % has α 1e-18,
// where a double's 100 - 99.99... gives 0, and 1e-20 % the level 1e-22, where
// α is 1 as a double.
double ConfidenceAlpha(const TablePc& confidence);
double ConfidenceLevel(const TablePc& confidence);

// An interval whose open side, for a one-sided alternative, is -inf or +inf.
struct Interval {
    double lower = 0;
    double upper = 0;
};

struct TTest {
    double t = 0;
    double DF = 0;
    double p = 0;           // of the chosen alternative; may underflow to 0
    double pLess = 0;       // P(T < t)
    double pGreater = 0;    // P(T > t)
    double estimate = 0;    // the mean, or the difference of the means: the CI's centre
    double difference = 0;  // the estimate - mu0
    double SE = 0;
    Interval CI;  // of the mean, or of the difference (not less mu0)
};

// Whether an effect size has a value. Hedges' correction
// J = Γ(DF/2) / (sqrt(DF/2)·Γ((DF-1)/2)) is undefined at DF 1, where
// Γ((DF-1)/2) has its pole: there g has none.
enum class EffectStatus { Computed, CorrectionUndefined };

// An effect size with its confidence interval, which follows the alternative;
// NaN throughout where it has no value.
struct EffectSize {
    double value = 0;
    Interval CI;
    EffectStatus status = EffectStatus::Computed;
};

// One sample: d = (mean - mu0)/SD. Paired: d_z and g_z. Independent: Cohen's
// d and Hedges' g over the pooled SD.
struct EffectSizes {
    EffectSize d;
    EffectSize g;
};

struct OneSampleResult {
    GroupSummary group;
    TTest test;
    EffectSizes effect;
};

struct PairedResult {
    // Each column's own summary, when known (from data, or from both SDs and r).
    std::optional<GroupSummary> group1;
    std::optional<GroupSummary> group2;
    GroupSummary differences;
    TTest test;
    EffectSizes effect;  // d_z, g_z
};

struct TwoSampleResult {
    GroupSummary group1;
    GroupSummary group2;
    TTest welch;
    TTest student;
    EffectSizes effect;  // d, g
};

// Results, or the problems of the figures (then no result).
template <class Result> struct Outcome {
    std::optional<Result> result;
    InputProblems problems;
};

// From summary figures.
Outcome<OneSampleResult> OneSampleTest(const GroupFigures& group, const TestOptions& options);
Outcome<PairedResult> PairedTest(const GroupFigures& differences, const TestOptions& options);
// Paired from each column's mean and spread and the correlation r of the
// pairs; group1.n is the number of pairs (group2.n is not read). The SD of
// the differences is sqrt(SD1² + SD2² - 2·r·SD1·SD2).
Outcome<PairedResult> PairedTestFromCorrelation(const GroupFigures& group1, const GroupFigures& group2,
                                                double correlation, const TestOptions& options);
Outcome<TwoSampleResult> TwoSampleTest(const GroupFigures& group1, const GroupFigures& group2,
                                       const TestOptions& options);

// The SDs of two groups that an effect size is in: the pooled SD,
// sqrt(((n1-1)·SD1² + (n2-1)·SD2²)/(n1 + n2 - 2)), of Student's test and
// Cohen's d; and their plain average in square, sqrt((SD1² + SD2²)/2), of
// d_av, which suits Welch's test, whose variances are not pooled.
double PooledSD(const GroupSummary& group1, const GroupSummary& group2);
double AverageSD(const GroupSummary& group1, const GroupSummary& group2);

// From data (TestOptions::spread is not used). A column whose values are all
// equal gives ZeroSD, except one of two independent groups.
struct DataNotes {
    Summation summation = Summation::Exact;  // Compensated if any column's digits did not fit
    std::int64_t missing1 = 0;               // group 1's missing cells (not paired)
    std::int64_t missing2 = 0;
    // Paired: the lines (from 1, each once, in order) whose pair is left out
    // for want of a value in group 1 (a name, an empty cell, NA or no line)
    // while group 2 has one there; and the other way round.
    std::vector<int> unpaired1;
    std::vector<int> unpaired2;
};
template <class Result> struct DataOutcome {
    Outcome<Result> outcome;
    DataNotes notes;
};
DataOutcome<OneSampleResult> OneSampleTest(const DataColumn& group, const TestOptions& options);
// Paired: a pair is the values of one line of the two columns, as the rows
// of a spreadsheet (the k-th value of a line with the k-th of the same line,
// where a line holds several).
DataOutcome<PairedResult> PairedTest(const DataColumn& group1, const DataColumn& group2, const TestOptions& options);
DataOutcome<TwoSampleResult> TwoSampleTest(const DataColumn& group1, const DataColumn& group2,
                                           const TestOptions& options);
