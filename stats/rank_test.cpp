#include "stats/rank_test.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

#include "calc/no_throw_policy.h"
#include "stats/pairs_by_line.h"
#include "stats/pairwise_order.h"
#include "stats/rank_distribution.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Σ(t³ - t) over the runs of t equal values in ascending values: what ties
// take from the statistic's variance.
double TieCubes(std::span<const double> ascending)
{
    double sum = 0;
    for (std::size_t start = 0; start < ascending.size();) {
        std::size_t end = start + 1;
        while (end < ascending.size() && ascending[end] == ascending[start])
            ++end;
        const auto t = static_cast<double>(end - start);
        sum += t * t * t - t;
        start = end;
    }
    return sum;
}

struct Ranking {
    std::vector<double> ranks;  // from 1, ties taking the mean of their ranks
    double tieCubes = 0;
};

Ranking MidRanks(std::span<const double> values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    Ranking ranking{std::vector<double>(values.size())};
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        while (end < order.size() && values[order[end]] == values[order[start]])
            ++end;
        const double rank = (static_cast<double>(start + 1) + static_cast<double>(end)) / 2;
        for (std::size_t i = start; i < end; ++i)
            ranking.ranks[order[i]] = rank;
        const auto t = static_cast<double>(end - start);
        ranking.tieCubes += t * t * t - t;
        start = end;
    }
    return ranking;
}

// The α of each tail the interval leaves out.
double TailAlpha(const TestOptions& options)
{
    const double alpha = ConfidenceAlpha(options.confidence);
    return options.alternative == Alternative::TwoSided ? alpha / 2 : alpha;
}

double NormalLowerTail(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

double NormalUpperTail(double z)
{
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

double NormalUpperQuantile(double p)
{
    return boost::math::quantile(boost::math::complement(boost::math::normal_distribution<double, NoThrowPolicy>(), p));
}

double ExactP(const RankDistribution& distribution, double statistic, double centre, Alternative alternative)
{
    switch (alternative) {
    case Alternative::Less:
        return distribution.LowerTail(statistic);
    case Alternative::Greater:
        return distribution.UpperTail(statistic);
    case Alternative::TwoSided:
        break;
    }
    const double p = statistic > centre ? distribution.UpperTail(statistic) : distribution.LowerTail(statistic);
    return std::min(2 * p, 1.0);
}

// With the continuity correction: half a step towards the centre.
double ApproximateP(double statistic, double centre, double sigma, Alternative alternative)
{
    const double shift = statistic - centre;
    switch (alternative) {
    case Alternative::Less:
        return NormalLowerTail((shift + 0.5) / sigma);
    case Alternative::Greater:
        return NormalUpperTail((shift - 0.5) / sigma);
    case Alternative::TwoSided:
        break;
    }
    const double z = (shift - std::copysign(shift == 0 ? 0.0 : 0.5, shift)) / sigma;
    return 2 * std::min(NormalLowerTail(z), NormalUpperTail(z));
}

// Where the interval's lower limit stands among the `count` ordered pairwise
// values (from 1); the upper one stands as far from the top. Below 1 the
// confidence asked for is beyond the data's reach.
std::int64_t ExactLimitPosition(const RankDistribution& distribution, const TestOptions& options)
{
    return distribution.Quantile(TailAlpha(options));
}

// R finds these limits by uniroot on the normal approximation's statistic,
// a step function of the shift d that steps at the pairwise values, so its
// limits are those values found to about 4 decimals. Here the crossing is
// found by its position: the statistic at a shift just below the k-th value,
// count - k + 1, less the continuity correction, reaches the critical z·σ
// for every k up to this one. σ is the statistic's at a shift that ties no
// two values (only equal values within a group tie there). The estimate is
// likewise the exact median, where R gives uniroot's point near it.
std::int64_t ApproximateLimitPosition(std::int64_t count, double sigma, const TestOptions& options)
{
    const double position =
        std::floor(static_cast<double>(count) / 2 + 0.5 - NormalUpperQuantile(TailAlpha(options)) * sigma);
    return static_cast<std::int64_t>(std::max(position, 0.0));
}

// The limits at a position, the outermost values where it is out of reach.
template <class Kth>
void SetLimits(std::int64_t position, std::int64_t count, Alternative alternative, Kth kth, RankTestResult& result)
{
    result.confidenceReached = position >= 1;
    position = std::max<std::int64_t>(position, 1);
    result.CI = {alternative == Alternative::Less ? -kInfinity : kth(position),
                 alternative == Alternative::Greater ? kInfinity : kth(count + 1 - position)};
}

// tanh(atanh(r) ± z·SE), following the alternative. At r = ±1 atanh is
// infinite: the limit on that side is ±1, and the other is taken at the
// nearest r the data could give, one rank step inside, so that the interval
// is never NaN and never of zero width.
EffectSize RankBiserial(double r, double step, double SE, const TestOptions& options)
{
    double inside = r;
    if (r >= 1)
        inside = std::max(-1.0, 1 - step);
    else if (r <= -1)
        inside = std::min(1.0, -1 + step);
    const double centre = std::atanh(inside);
    const double reach = NormalUpperQuantile(TailAlpha(options)) * SE;
    const bool lowerOpen = options.alternative == Alternative::Less || r <= -1;
    const bool upperOpen = options.alternative == Alternative::Greater || r >= 1;
    return {r, {lowerOpen ? -1.0 : std::tanh(centre - reach), upperOpen ? 1.0 : std::tanh(centre + reach)}};
}

bool AllFinite(std::span<const double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A column's values, each the double nearest to its typed digits.
std::vector<double> Values(const DataColumn& column)
{
    std::vector<double> values;
    values.reserve(column.cells.size());
    for (const DataCell& cell : column.cells)
        if (cell)
            values.push_back(cell->nearest);
    return values;
}

std::vector<double> Ascending(std::span<const double> values)
{
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

RankOutcome SignedRankTest(std::span<const double> values, const TestOptions& options)
{
    if (values.empty())
        return {std::nullopt, RankProblem::NoValues};
    if (!AllFinite(values))
        return {std::nullopt, RankProblem::NotFinite};
    // Zero differences are dropped, as R drops them.
    std::vector<double> differences;
    for (const double value : values)
        if (value - options.testValue != 0)
            differences.push_back(value - options.testValue);
    if (differences.empty())
        return {std::nullopt, RankProblem::AllDifferencesZero};
    const bool zeros = differences.size() < values.size();

    std::vector<double> absolute(differences.size());
    std::transform(differences.begin(), differences.end(), absolute.begin(), [](double d) { return std::abs(d); });
    const Ranking ranking = MidRanks(absolute);
    double V = 0;
    for (std::size_t i = 0; i < differences.size(); ++i)
        if (differences[i] > 0)
            V += ranking.ranks[i];

    const auto n = static_cast<std::int64_t>(differences.size());
    const auto nd = static_cast<double>(n);
    const double rankSum = nd * (nd + 1) / 2;
    const std::int64_t count = n * (n + 1) / 2;
    // The estimate is of the values' location, the test value added back as R does.
    std::vector<double> located(differences.size());
    std::transform(differences.begin(), differences.end(), located.begin(),
                   [&options](double d) { return d + options.testValue; });
    std::sort(located.begin(), located.end());

    RankTestResult result;
    result.statistic = V;
    result.n = n;
    std::int64_t position = 0;
    if (n < 50 && ranking.tieCubes == 0 && !zeros) {
        const RankDistribution distribution = RankDistribution::SignedRank(static_cast<int>(n));
        result.p = ExactP(distribution, V, rankSum / 2, options.alternative);
        position = ExactLimitPosition(distribution, options);
    } else {
        const double spread = nd * (nd + 1) * (2 * nd + 1) / 24;
        result.pValue = RankPValue::NormalApproximation;
        result.p = ApproximateP(V, rankSum / 2, std::sqrt(spread - ranking.tieCubes / 48), options.alternative);
        position = ApproximateLimitPosition(count, std::sqrt(spread - TieCubes(located) / 48), options);
    }
    result.estimate = MedianWalshAverage(located);
    SetLimits(
        position, count, options.alternative, [&located](std::int64_t k) { return KthWalshAverage(located, k); },
        result);
    const double SE = std::sqrt(nd * (nd + 1) * (2 * nd + 1) / 6) / rankSum;
    result.rankBiserial = RankBiserial((2 * V - rankSum) / rankSum, 2 / rankSum, SE, options);
    return {result, std::nullopt};
}

RankOutcome RankSumTest(std::span<const double> group1, std::span<const double> group2, const TestOptions& options)
{
    if (group1.empty() || group2.empty())
        return {std::nullopt, RankProblem::NoValues};
    if (!AllFinite(group1) || !AllFinite(group2))
        return {std::nullopt, RankProblem::NotFinite};
    std::vector<double> combined;
    combined.reserve(group1.size() + group2.size());
    for (const double value : group1)
        combined.push_back(value - options.testValue);
    combined.insert(combined.end(), group2.begin(), group2.end());
    const auto [lowest, highest] = std::minmax_element(combined.begin(), combined.end());
    if (*lowest == *highest)
        return {std::nullopt, RankProblem::AllTied};

    const Ranking ranking = MidRanks(combined);
    const auto n1 = static_cast<double>(group1.size());
    const auto n2 = static_cast<double>(group2.size());
    const double W = std::accumulate(ranking.ranks.begin(),
                                     ranking.ranks.begin() + static_cast<std::ptrdiff_t>(group1.size()), 0.0) -
                     n1 * (n1 + 1) / 2;
    const double pairs = n1 * n2;
    const double all = n1 + n2;
    const auto count = static_cast<std::int64_t>(group1.size()) * static_cast<std::int64_t>(group2.size());
    const std::vector<double> x = Ascending(group1);
    const std::vector<double> y = Ascending(group2);

    RankTestResult result;
    result.statistic = W;
    result.n = static_cast<std::int64_t>(combined.size());
    std::int64_t position = 0;
    if (group1.size() < 50 && group2.size() < 50 && ranking.tieCubes == 0) {
        const RankDistribution distribution =
            RankDistribution::RankSum(static_cast<int>(group1.size()), static_cast<int>(group2.size()));
        result.p = ExactP(distribution, W, pairs / 2, options.alternative);
        position = ExactLimitPosition(distribution, options);
    } else {
        const auto sigma = [pairs, all](double tieCubes) {
            return std::sqrt(pairs / 12 * ((all + 1) - tieCubes / (all * (all - 1))));
        };
        result.pValue = RankPValue::NormalApproximation;
        result.p = ApproximateP(W, pairs / 2, sigma(ranking.tieCubes), options.alternative);
        position = ApproximateLimitPosition(count, sigma(TieCubes(x) + TieCubes(y)), options);
    }
    result.estimate = MedianDifference(x, y);
    SetLimits(
        position, count, options.alternative, [&x, &y](std::int64_t k) { return KthDifference(x, y, k); }, result);
    result.rankBiserial = RankBiserial(2 * W / pairs - 1, 2 / pairs, std::sqrt((all + 1) / (3 * pairs)), options);
    return {result, std::nullopt};
}

RankOutcome SignedRankTest(const DataColumn& group, const TestOptions& options)
{
    return SignedRankTest(Values(group), options);
}

RankOutcome SignedRankTest(const DataColumn& group1, const DataColumn& group2, const TestOptions& options)
{
    const LinedUp pairs = PairsByLine(group1, group2);
    const std::vector<double> first = Values(pairs.first);
    const std::vector<double> second = Values(pairs.second);
    std::vector<double> differences(first.size());
    std::transform(first.begin(), first.end(), second.begin(), differences.begin(), std::minus<>());
    return SignedRankTest(differences, options);
}

RankOutcome RankSumTest(const DataColumn& group1, const DataColumn& group2, const TestOptions& options)
{
    return RankSumTest(Values(group1), Values(group2), options);
}
