#include "stats/rank_distribution.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

// The counts reach C(98, 49) ≈ 2.5e28 for two groups of 49, beyond 64 bits.
__extension__ typedef unsigned __int128 Count;

// P(S <= q) and P(S >= q) from the counts of each value, each tail summed
// exactly before its one division.
std::pair<std::vector<double>, std::vector<double>> Tails(const std::vector<Count>& counts)
{
    Count total = 0;
    for (const Count count : counts)
        total += count;
    const auto whole = static_cast<long double>(total);
    std::vector<double> lower(counts.size());
    std::vector<double> upper(counts.size());
    Count sum = 0;
    for (std::size_t q = 0; q < counts.size(); ++q) {
        sum += counts[q];
        lower[q] = static_cast<double>(static_cast<long double>(sum) / whole);
    }
    sum = 0;
    for (std::size_t q = counts.size(); q-- > 0;) {
        sum += counts[q];
        upper[q] = static_cast<double>(static_cast<long double>(sum) / whole);
    }
    return {std::move(lower), std::move(upper)};
}

}  // namespace

RankDistribution::RankDistribution(std::vector<double> lower, std::vector<double> upper)
    : lower_(std::move(lower)), upper_(std::move(upper))
{
}

// The subsets of the ranks 1..n by their sum: each rank in turn either adds
// to a sum or not.
RankDistribution RankDistribution::SignedRank(int n)
{
    const std::size_t ranks = n > 0 ? static_cast<std::size_t>(n) : 0;
    std::vector<Count> counts(ranks * (ranks + 1) / 2 + 1);
    counts[0] = 1;
    for (std::size_t rank = 1; rank <= ranks; ++rank)
        for (std::size_t sum = rank * (rank + 1) / 2; sum >= rank; --sum)
            counts[sum] += counts[sum - rank];
    auto [lower, upper] = Tails(counts);
    return RankDistribution(std::move(lower), std::move(upper));
}

// The counts of U are the coefficients of the Gaussian binomial
// [n1 + n2 choose n1] in q, made one factor at a time:
// [n2 + i choose i] = [n2 + i - 1 choose i - 1] · (1 - q^(n2 + i)) / (1 - q^i).
// Between the multiplication and the division some coefficients fall below
// zero and wrap; the arithmetic is exact modulo 2^128 and every true count is
// below 2^128, so the counts come out exact.
RankDistribution RankDistribution::RankSum(int n1, int n2)
{
    const std::size_t m = n1 > 0 ? static_cast<std::size_t>(n1) : 0;
    const std::size_t n = n2 > 0 ? static_cast<std::size_t>(n2) : 0;
    std::vector<Count> counts(m * n + m + 1);
    counts[0] = 1;
    for (std::size_t i = 1; i <= m; ++i) {
        const std::size_t top = i * n + i;  // the product's degree
        for (std::size_t k = top; k >= n + i; --k)
            counts[k] -= counts[k - n - i];
        for (std::size_t k = i; k <= top; ++k)
            counts[k] += counts[k - i];
    }
    counts.resize(m * n + 1);
    auto [lower, upper] = Tails(counts);
    return RankDistribution(std::move(lower), std::move(upper));
}

double RankDistribution::LowerTail(double q) const
{
    if (q < 0)
        return 0;
    if (q >= Maximum())
        return 1;
    return lower_[static_cast<std::size_t>(std::floor(q))];
}

double RankDistribution::UpperTail(double q) const
{
    if (q <= 0)
        return 1;
    if (q > Maximum())
        return 0;
    return upper_[static_cast<std::size_t>(std::ceil(q))];
}

int RankDistribution::Quantile(double p) const
{
    constexpr double kAllowance = 10 * std::numeric_limits<double>::epsilon();
    if (p <= 0.5) {
        for (std::size_t q = 0; q < lower_.size(); ++q)
            if (lower_[q] >= p - kAllowance)
                return static_cast<int>(q);
        return Maximum();
    }
    // From the other end, as the distribution is symmetric.
    for (std::size_t q = 0; q < lower_.size(); ++q)
        if (lower_[q] > 1 - p + kAllowance)
            return Maximum() - static_cast<int>(q);
    return 0;
}
