/*
 * Computes the t-tests with their confidence intervals and effect sizes, from typed figures or
 * from data columns. The summary entry points gather the problems of the figures and compute
 * nothing when there is one. Checked figures become group summaries, from which a shared routine
 * derives t, the tails and the interval, and another the effect sizes from that t. A last test for
 * finite values turns an overflow into a problem instead of a result. The data entry points
 * summarise their columns, stop at unusable ones, and otherwise call the summary entry points with
 * the spread set to SD.
 */
#include "stats/t_test.h"

#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "calc/student_t.h"
#include "stats/noncentral_t.h"
#include "stats/pairs_by_line.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---- checks of the figures as typed ----

bool IsWhole(double n)
{
    return std::floor(n) == n;
}

void CheckN(double n, Source source, InputProblems& problems)
{
    // The first rule broken is the one reported: 1.5 gives NNotWhole and not NBelowTwo as well. An
    // n that passes leaves n - 1 at 1 or more, so the divisors in WelchDF cannot be 0.
    if (!std::isfinite(n))
        problems.push_back({Problem::NotFinite, source, Figure::N});
    else if (!IsWhole(n))
        problems.push_back({Problem::NNotWhole, source, Figure::N});
    else if (n < 2)
        problems.push_back({Problem::NBelowTwo, source, Figure::N});
}

void CheckFinite(double value, Source source, Figure figure, InputProblems& problems)
{
    if (!std::isfinite(value))
        problems.push_back({Problem::NotFinite, source, figure});
}

// A spread of 0 passes when zeroAllowed (one of Welch's two groups).
void CheckSpread(double spread, Source source, bool zeroAllowed, InputProblems& problems)
{
    // NaN is neither below 0 nor equal to it, so it would slip through the test below if this one
    // did not come first.
    if (!std::isfinite(spread))
        problems.push_back({Problem::NotFinite, source, Figure::Spread});
    else if (spread < 0 || (spread == 0 && !zeroAllowed))
        problems.push_back({Problem::SpreadNotPositive, source, Figure::Spread});
}

void CheckGroup(const GroupFigures& group, Source source, bool zeroSpreadAllowed, InputProblems& problems)
{
    CheckN(group.n, source, problems);
    CheckFinite(group.mean, source, Figure::Mean, problems);
    CheckSpread(group.spread, source, zeroSpreadAllowed, problems);
}

void CheckOptions(const TestOptions& options, InputProblems& problems)
{
    if (options.confidence.status == TablePcStatus::TailBeyondDouble)
        problems.push_back({Problem::ConfidenceBeyondDouble, Source::Test, Figure::Confidence});
    else if (options.confidence.status != TablePcStatus::Read)
        problems.push_back({Problem::ConfidenceOutsideRange, Source::Test, Figure::Confidence});
    CheckFinite(options.testValue, Source::Test, Figure::TestValue, problems);
}

// ---- the computation ----

// The summary of checked figures; the SD from an SE, or the SE from an SD.
GroupSummary Summary(const GroupFigures& group, Spread spread)
{
    // With n = 25 an SE of 2 gives the SD 10. The SE goes in as typed, not recomputed from that
    // SD, so it takes no rounding.
    if (spread == Spread::SE)
        return {group.n, group.mean, group.spread * std::sqrt(group.n), group.spread};
    return SummaryFromSD(group.n, group.mean, group.spread);
}

double Alpha(const TestOptions& options)
{
    return ConfidenceAlpha(options.confidence);
}

// The t above which lies α, from the smaller of α and the level, so that
// either keeps its digits near 0.
double UpperQuantileAtAlpha(double DF, const TestOptions& options)
{
    // The t distribution is symmetric: for a 20 % level α is 0.8, and the result is minus the t
    // with 0.2 above it. For a level of 1e-20 % α rounds to 1, whose quantile would be infinite,
    // while the level still has its digits.
    const double alpha = Alpha(options);
    return alpha <= 0.5 ? StudentUpperQuantile(DF, alpha)
                        : -StudentUpperQuantile(DF, ConfidenceLevel(options.confidence));
}

// The noncentralities at which t has α in its lower and in its upper tail,
// each from the smaller of α and the level.
double NoncentralityAtLowerAlpha(double DF, double t, const TestOptions& options)
{
    const double alpha = Alpha(options);
    // The noncentral t is not symmetric, so here the tail is swapped and not the sign: 0.8 in the
    // lower tail is the same condition as 0.2 in the upper.
    return alpha <= 0.5 ? NoncentralityAtLowerTail(DF, t, alpha)
                        : NoncentralityAtUpperTail(DF, t, ConfidenceLevel(options.confidence));
}

double NoncentralityAtUpperAlpha(double DF, double t, const TestOptions& options)
{
    const double alpha = Alpha(options);
    return alpha <= 0.5 ? NoncentralityAtUpperTail(DF, t, alpha)
                        : NoncentralityAtLowerTail(DF, t, ConfidenceLevel(options.confidence));
}

// p, both one-sided p and the interval around `estimate` for a t with this DF and SE.
TTest CompleteTest(double estimate, double difference, double SE, double DF, const TestOptions& options)
{
    TTest test;
    test.estimate = estimate;
    test.difference = difference;
    test.SE = SE;
    test.DF = DF;
    // The test value enters t but not the interval: a mean of 12 against mu0 10 with an SE of 1
    // gives t = 2 and an interval around 12.
    test.t = difference / SE;
    test.pLess = StudentLowerTail(DF, test.t);
    test.pGreater = StudentUpperTail(DF, test.t);
    const double alpha = Alpha(options);
    switch (options.alternative) {
    case Alternative::TwoSided: {
        // Twice the smaller tail could round to just above 1 near t = 0, hence the cap. The cap
        // also turns a NaN into 1, because std::min keeps its first argument when the comparison
        // is false, so Finite has to look at t and both tails as well as p.
        test.p = std::min(1.0, 2 * std::min(test.pLess, test.pGreater));
        const double margin = StudentUpperQuantile(DF, alpha / 2) * SE;
        test.CI = {estimate - margin, estimate + margin};
        break;
    }
    case Alternative::Less:
        test.p = test.pLess;
        test.CI = {-kInfinity, estimate + UpperQuantileAtAlpha(DF, options) * SE};
        break;
    case Alternative::Greater:
        test.p = test.pGreater;
        test.CI = {estimate - UpperQuantileAtAlpha(DF, options) * SE, kInfinity};
        break;
    }
    return test;
}

// Hedges' exact correction J = Γ(DF/2) / (sqrt(DF/2)·Γ((DF-1)/2)), for DF above 1.
double HedgesCorrection(double DF)
{
    try {
        // The ratio Γ(DF/2) / Γ((DF-1)/2) is taken in one call because the gammas on their own
        // overflow a double once DF is somewhat above 340. At DF 2 the ratio is 1/√π, so J is
        // about 0.564.
        return boost::math::tgamma_delta_ratio(DF / 2, -0.5) / std::sqrt(DF / 2);
    } catch (const std::exception&) {
        // A NaN here makes g NaN under the status Computed, which Finite rejects, so the test ends
        // in ResultOutOfRange and not in an exception.
        return NAN;
    }
}

// The effect size d = t·scale and its interval, from the noncentral t's
// noncentrality at which the observed t lies at the interval's tail or
// tails; g = J·d with the same intervals scaled, where J is defined.
EffectSizes Effects(double t, double DF, double scale, const TestOptions& options)
{
    const double alpha = Alpha(options);
    Interval delta;
    switch (options.alternative) {
    case Alternative::TwoSided:
        // A larger noncentrality moves the distribution up, so the lower limit is the one that
        // leaves t in the upper tail. At 95 % each tail has 0.025.
        delta = {NoncentralityAtUpperTail(DF, t, alpha / 2), NoncentralityAtLowerTail(DF, t, alpha / 2)};
        break;
    case Alternative::Less:
        delta = {-kInfinity, NoncentralityAtLowerAlpha(DF, t, options)};
        break;
    case Alternative::Greater:
        delta = {NoncentralityAtUpperAlpha(DF, t, options), kInfinity};
        break;
    }
    const EffectSize d{t * scale, {delta.lower * scale, delta.upper * scale}, EffectStatus::Computed};
    // Reached with n = 2 in a one-sample or paired test; two groups of at least 2 have a DF of 2
    // or more. d needs no correction and is kept.
    if (DF <= 1)
        return {d, {NAN, {NAN, NAN}, EffectStatus::CorrectionUndefined}};
    const double J = HedgesCorrection(DF);
    // An open side stays open.
    const auto corrected = [J](double limit) { return std::isinf(limit) ? limit : J * limit; };
    return {d, {J * d.value, {corrected(d.CI.lower), corrected(d.CI.upper)}, EffectStatus::Computed}};
}

// Whether every result is a number a double holds (an interval's open side
// excepted); p and the tails may underflow to 0, which the results show.
bool Finite(const Interval& interval, const TestOptions& options)
{
    return (std::isfinite(interval.lower) || options.alternative == Alternative::Less) &&
           (std::isfinite(interval.upper) || options.alternative == Alternative::Greater);
}

bool Finite(const GroupSummary& group)
{
    return std::isfinite(group.mean) && std::isfinite(group.SD) && std::isfinite(group.SE);
}

bool Finite(const TTest& test, const TestOptions& options)
{
    // The estimate needs no test of its own: each alternative has a closed limit computed from it,
    // which would not be finite either.
    return std::isfinite(test.t) && std::isfinite(test.DF) && std::isfinite(test.p) && std::isfinite(test.pLess) &&
           std::isfinite(test.pGreater) && std::isfinite(test.difference) && std::isfinite(test.SE) &&
           Finite(test.CI, options);
}

// An effect size without a value is said so, not taken as beyond a double.
bool Finite(const EffectSize& effect, const TestOptions& options)
{
    return effect.status != EffectStatus::Computed || (std::isfinite(effect.value) && Finite(effect.CI, options));
}

bool Finite(const EffectSizes& effect, const TestOptions& options)
{
    return Finite(effect.d, options) && Finite(effect.g, options);
}

template <class Result> Outcome<Result> OutOfRange()
{
    return {std::nullopt, {{Problem::ResultOutOfRange, Source::Test, Figure::Result}}};
}

Outcome<OneSampleResult> OneSample(const GroupSummary& group, const TestOptions& options)
{
    OneSampleResult result;
    result.group = group;
    result.test = CompleteTest(group.mean, group.mean - options.testValue, group.SE, group.n - 1, options);
    // With SE = SD/√n this scale turns t back into (mean - mu0)/SD: for n = 25, a difference of 4
    // and an SD of 10, t is 2 and d is 0.4.
    result.effect = Effects(result.test.t, result.test.DF, 1 / std::sqrt(group.n), options);
    // Finite figures can still overflow: a mean of 1e308 against a test value of -1e308 gives an
    // infinite difference.
    if (!Finite(group) || !Finite(result.test, options) || !Finite(result.effect, options))
        return OutOfRange<OneSampleResult>();
    return {result, {}};
}

Outcome<PairedResult> Paired(const GroupSummary& differences, const TestOptions& options)
{
    // A paired test is the one-sample test of the differences. group1 and group2 stay empty here;
    // the callers that know the columns fill them in.
    const Outcome<OneSampleResult> oneSample = OneSample(differences, options);
    if (!oneSample.result)
        return {std::nullopt, oneSample.problems};
    PairedResult result;
    result.differences = differences;
    result.test = oneSample.result->test;
    result.effect = oneSample.result->effect;
    return {result, {}};
}

// sqrt((wa·a² + wb·b²)/(wa + wb)) without overflow or underflow of the squares.
double PooledRoot(double a, double wa, double b, double wb)
{
    const double largest = std::max(a, b);
    if (largest == 0)
        return 0;
    // SDs 3 and 4 with equal weights become 0.75 and 1, and 4·√(1.5625/2) is about 3.536. Neither
    // ratio exceeds 1, so SDs of 1e200, whose squares overflow, can still be pooled.
    const double ra = a / largest;
    const double rb = b / largest;
    return largest * std::sqrt((wa * ra * ra + wb * rb * rb) / (wa + wb));
}

// The Welch-Satterthwaite DF, (SE1² + SE2²)² / (SE1⁴/(n1-1) + SE2⁴/(n2-1)),
// on the SEs scaled to the larger.
double WelchDF(const GroupSummary& group1, const GroupSummary& group2)
{
    // One SE may be 0: the DF is then n - 1 of the other group, as 1/(1/9) = 9 for n = 10. Both at
    // 0 would give 0/0, so TwoSampleTest turns that case away first. The scale cancels out of the
    // quotient; without it SEs near 1e-90 would lose their fourth powers to underflow.
    const double largest = std::max(group1.SE, group2.SE);
    const double v1 = (group1.SE / largest) * (group1.SE / largest);
    const double v2 = (group2.SE / largest) * (group2.SE / largest);
    return (v1 + v2) * (v1 + v2) / (v1 * v1 / (group1.n - 1) + v2 * v2 / (group2.n - 1));
}

Outcome<TwoSampleResult> TwoSamples(const GroupSummary& group1, const GroupSummary& group2, const TestOptions& options)
{
    TwoSampleResult result;
    result.group1 = group1;
    result.group2 = group2;
    const double estimate = group1.mean - group2.mean;
    const double difference = estimate - options.testValue;
    result.welch =
        CompleteTest(estimate, difference, std::hypot(group1.SE, group2.SE), WelchDF(group1, group2), options);
    const double DF = group1.n + group2.n - 2;
    const double pooledSD = PooledSD(group1, group2);
    // This factor makes the SE from the pooled SD and, as the scale in Effects, takes t back to d:
    // with 8 in each group it is 0.5, so a difference of 3 at a pooled SD of 2 has SE 1, t = 3 and
    // d = 1.5.
    const double groupsFactor = std::sqrt(1 / group1.n + 1 / group2.n);
    result.student = CompleteTest(estimate, difference, pooledSD * groupsFactor, DF, options);
    result.effect = Effects(result.student.t, DF, groupsFactor, options);
    if (!Finite(group1) || !Finite(group2) || !Finite(result.welch, options) || !Finite(result.student, options) ||
        !Finite(result.effect, options))
        return OutOfRange<TwoSampleResult>();
    return {result, {}};
}

// The SD of the differences from each column's SD and their correlation:
// sqrt(SD1² + SD2² - 2·r·SD1·SD2), on the SDs scaled to the larger.
double DifferencesSD(double SD1, double SD2, double r)
{
    const double largest = std::max(SD1, SD2);
    const double a = SD1 / largest;
    const double b = SD2 / largest;
    // SDs 3 and 4 with r = 0.5 give 4·√(0.5625 + 1 - 0.75), about 3.606. With r at 1 and nearly
    // equal SDs the sum can round to just below 0, where the root would be NaN; the floor makes
    // that an SD of 0, which the caller reports.
    return largest * std::sqrt(std::max(0.0, a * a + b * b - 2 * r * a * b));
}

}  // namespace

double ConfidenceAlpha(const TablePc& confidence)
{
    // A stored upper tail is α itself and passes through with its digits; a stored lower tail is
    // the level, and α is what remains of 1. The subtraction comes before the cast, in the type of
    // tailValue.
    return static_cast<double>(confidence.side == TailSide::Upper ? confidence.tailValue : 1 - confidence.tailValue);
}

double ConfidenceLevel(const TablePc& confidence)
{
    return static_cast<double>(confidence.side == TailSide::Lower ? confidence.tailValue : 1 - confidence.tailValue);
}

double PooledSD(const GroupSummary& group1, const GroupSummary& group2)
{
    return PooledRoot(group1.SD, group1.n - 1, group2.SD, group2.n - 1);
}

double AverageSD(const GroupSummary& group1, const GroupSummary& group2)
{
    return PooledRoot(group1.SD, 1, group2.SD, 1);
}

// ---- from summary figures ----

Outcome<OneSampleResult> OneSampleTest(const GroupFigures& group, const TestOptions& options)
{
    InputProblems problems;
    CheckGroup(group, Source::Group1, false, problems);
    CheckOptions(options, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    return OneSample(Summary(group, options.spread), options);
}

Outcome<PairedResult> PairedTest(const GroupFigures& differences, const TestOptions& options)
{
    InputProblems problems;
    CheckGroup(differences, Source::Differences, false, problems);
    CheckOptions(options, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    return Paired(Summary(differences, options.spread), options);
}

Outcome<PairedResult> PairedTestFromCorrelation(const GroupFigures& group1, const GroupFigures& group2,
                                                double correlation, const TestOptions& options)
{
    InputProblems problems;
    CheckGroup(group1, Source::Group1, false, problems);
    // CheckGroup would also test group2.n, which is not used here and may be left at its default
    // of 0.
    CheckFinite(group2.mean, Source::Group2, Figure::Mean, problems);
    CheckSpread(group2.spread, Source::Group2, false, problems);
    if (!std::isfinite(correlation))
        problems.push_back({Problem::NotFinite, Source::Test, Figure::Correlation});
    else if (correlation < -1 || correlation > 1)
        problems.push_back({Problem::CorrelationOutsideRange, Source::Test, Figure::Correlation});
    CheckOptions(options, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    const GroupSummary summary1 = Summary(group1, options.spread);
    const GroupSummary summary2 = Summary({group1.n, group2.mean, group2.spread}, options.spread);
    const double SD = DifferencesSD(summary1.SD, summary2.SD, correlation);
    // Equal SDs with r = 1 mean that the pairs all differ by the same amount, which leaves no SE
    // to divide by.
    if (SD == 0)
        return {std::nullopt, {{Problem::ZeroSD, Source::Differences, Figure::Spread}}};
    Outcome<PairedResult> outcome = Paired(SummaryFromSD(group1.n, summary1.mean - summary2.mean, SD), options);
    if (outcome.result) {
        outcome.result->group1 = summary1;
        outcome.result->group2 = summary2;
    }
    return outcome;
}

Outcome<TwoSampleResult> TwoSampleTest(const GroupFigures& group1, const GroupFigures& group2,
                                       const TestOptions& options)
{
    InputProblems problems;
    CheckGroup(group1, Source::Group1, true, problems);
    CheckGroup(group2, Source::Group2, true, problems);
    // CheckSpread sees one group at a time and lets a 0 pass in either, so the two are tested
    // together here.
    if (group1.spread == 0 && group2.spread == 0)
        problems.push_back({Problem::BothSpreadsZero, Source::Test, Figure::Spread});
    CheckOptions(options, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    return TwoSamples(Summary(group1, options.spread), Summary(group2, options.spread), options);
}

// ---- from data ----

namespace {

// The figures of a summarised column for the summary path, or its problem.
std::optional<InputProblem> DataProblem(const GroupSummary& summary, Source source, bool zeroSDAllowed)
{
    if (summary.n < 2)
        return InputProblem{Problem::NBelowTwo, source, Figure::Data};
    if (!std::isfinite(summary.mean) || !std::isfinite(summary.SD))
        return InputProblem{Problem::NotFinite, source, Figure::Data};
    if (summary.SD == 0 && !zeroSDAllowed)
        return InputProblem{Problem::ZeroSD, source, Figure::Data};
    return std::nullopt;
}

GroupFigures Figures(const GroupSummary& summary)
{
    // This hands over an SD, so it has to go together with WithSD: under Spread::SE, Summary would
    // multiply the SD by √n.
    return {summary.n, summary.mean, summary.SD};
}

TestOptions WithSD(TestOptions options)
{
    options.spread = Spread::SD;
    return options;
}

Summation Combined(Summation a, Summation b)
{
    return a == Summation::Exact && b == Summation::Exact ? Summation::Exact : Summation::Compensated;
}

}  // namespace

DataOutcome<OneSampleResult> OneSampleTest(const DataColumn& group, const TestOptions& options)
{
    const DataSummary summary = SummariseColumn(group);
    const DataNotes notes{summary.summation, summary.missing, 0, {}, {}};
    if (const auto problem = DataProblem(summary.summary, Source::Group1, false))
        return {{std::nullopt, {*problem}}, notes};
    return {OneSampleTest(Figures(summary.summary), WithSD(options)), notes};
}

DataOutcome<PairedResult> PairedTest(const DataColumn& group1, const DataColumn& group2, const TestOptions& options)
{
    LinedUp pairs = PairsByLine(group1, group2);
    const DataSummary differences = SummariseDifferences(pairs.first, pairs.second);
    // The columns are summarised after the pairing, so their means and SDs cover the same pairs as
    // the differences.
    const DataSummary summary1 = SummariseColumn(pairs.first);
    const DataSummary summary2 = SummariseColumn(pairs.second);
    const DataNotes notes{Combined(differences.summation, Combined(summary1.summation, summary2.summation)), 0, 0,
                          std::move(pairs.unpaired1), std::move(pairs.unpaired2)};
    // The differences count here, not the columns: 1, 2, 3 against 2, 3, 4 both vary, but the
    // differences are all -1 and have an SD of 0.
    if (const auto problem = DataProblem(differences.summary, Source::Differences, false))
        return {{std::nullopt, {*problem}}, notes};
    DataOutcome<PairedResult> outcome{PairedTest(Figures(differences.summary), WithSD(options)), notes};
    if (outcome.outcome.result) {
        outcome.outcome.result->group1 = summary1.summary;
        outcome.outcome.result->group2 = summary2.summary;
    }
    return outcome;
}

DataOutcome<TwoSampleResult> TwoSampleTest(const DataColumn& group1, const DataColumn& group2,
                                           const TestOptions& options)
{
    const DataSummary summary1 = SummariseColumn(group1);
    const DataSummary summary2 = SummariseColumn(group2);
    const DataNotes notes{Combined(summary1.summation, summary2.summation), summary1.missing, summary2.missing, {}, {}};
    InputProblems problems;
    for (const auto& problem :
         {DataProblem(summary1.summary, Source::Group1, true), DataProblem(summary2.summary, Source::Group2, true)})
        if (problem)
            problems.push_back(*problem);
    // Two constant columns are reported here as ZeroSD of the data; the summary path would call
    // them BothSpreadsZero. A column's own problem takes precedence.
    if (problems.empty() && summary1.summary.SD == 0 && summary2.summary.SD == 0)
        problems.push_back({Problem::ZeroSD, Source::Test, Figure::Data});
    if (!problems.empty())
        return {{std::nullopt, problems}, notes};
    return {TwoSampleTest(Figures(summary1.summary), Figures(summary2.summary), WithSD(options)), notes};
}
