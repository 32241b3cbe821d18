#include "stats/pairwise_order.h"

#include <bit>
#include <cstddef>
#include <limits>
#include <numeric>

namespace {

// Doubles mapped to integers in the same order (-0 and +0 alike), so that a
// bisection over the integers visits every double in between.
std::int64_t OrderKey(double x)
{
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double FromOrderKey(std::int64_t key)
{
    return std::bit_cast<double>(key < 0 ? std::numeric_limits<std::int64_t>::min() - key : key);
}

// Halves first, as (x + y)/2 gives the same double but cannot overflow;
// rises with either value, as the counting below needs.
double WalshAverage(double x, double y)
{
    return x * 0.5 + y * 0.5;
}

// The smallest double v in [lowest, highest] with countAtMost(v) >= k, where
// countAtMost rises with v and reaches k at `highest`.
template <class CountAtMost>
double SmallestReaching(double lowest, double highest, std::int64_t k, CountAtMost countAtMost)
{
    if (countAtMost(lowest) >= k)
        return lowest;
    std::int64_t below = OrderKey(lowest);  // count < k here
    std::int64_t reaching = OrderKey(highest);
    // The keys' distance can pass the largest int64, not the largest uint64.
    const auto gap = [&] { return static_cast<std::uint64_t>(reaching) - static_cast<std::uint64_t>(below); };
    while (gap() > 1) {
        const std::int64_t middle = below + static_cast<std::int64_t>(gap() / 2);
        (countAtMost(FromOrderKey(middle)) >= k ? reaching : below) = middle;
    }
    return FromOrderKey(reaching);
}

// How many Walsh averages are at most v: for each i, those with j from i up
// to a bound that only falls as i rises.
std::int64_t WalshAtMost(std::span<const double> x, double v)
{
    std::int64_t count = 0;
    std::ptrdiff_t j = static_cast<std::ptrdiff_t>(x.size()) - 1;
    for (std::ptrdiff_t i = 0; i <= j; ++i) {
        while (j >= i && WalshAverage(x[i], x[j]) > v)
            --j;
        count += j - i + 1;
    }
    return count;
}

// How many differences x_i - y_j are at most v: for each i, the y_j from a
// bound that only rises as i rises.
std::int64_t DifferencesAtMost(std::span<const double> x, std::span<const double> y, double v)
{
    std::int64_t count = 0;
    std::size_t first = 0;
    for (const double xi : x) {
        while (first < y.size() && xi - y[first] > v)
            ++first;
        count += static_cast<std::int64_t>(y.size() - first);
    }
    return count;
}

template <class Kth> double MiddleOf(std::int64_t count, Kth kth)
{
    if (count % 2 == 1)
        return kth(count / 2 + 1);
    return std::midpoint(kth(count / 2), kth(count / 2 + 1));
}

}  // namespace

double KthWalshAverage(std::span<const double> ascending, std::int64_t k)
{
    return SmallestReaching(ascending.front(), ascending.back(), k,
                            [ascending](double v) { return WalshAtMost(ascending, v); });
}

double KthDifference(std::span<const double> ascendingX, std::span<const double> ascendingY, std::int64_t k)
{
    return SmallestReaching(
        ascendingX.front() - ascendingY.back(), ascendingX.back() - ascendingY.front(), k,
        [ascendingX, ascendingY](double v) { return DifferencesAtMost(ascendingX, ascendingY, v); });
}

double MedianWalshAverage(std::span<const double> ascending)
{
    const auto n = static_cast<std::int64_t>(ascending.size());
    return MiddleOf(n * (n + 1) / 2, [ascending](std::int64_t k) { return KthWalshAverage(ascending, k); });
}

double MedianDifference(std::span<const double> ascendingX, std::span<const double> ascendingY)
{
    const auto count = static_cast<std::int64_t>(ascendingX.size()) * static_cast<std::int64_t>(ascendingY.size());
    return MiddleOf(count,
                    [ascendingX, ascendingY](std::int64_t k) { return KthDifference(ascendingX, ascendingY, k); });
}
