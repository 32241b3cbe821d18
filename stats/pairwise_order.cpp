#include "stats/pairwise_order.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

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

// The pairwise values as a matrix whose rows and columns both ascend: row i
// holds value(i, j) for j from First(i) to Columns() - 1. Doubles' rounding
// keeps both orders, so the values need not be made to be counted.
class WalshAverages {
public:
    explicit WalshAverages(std::span<const double> x) : x_(x) {}
    std::size_t Rows() const { return x_.size(); }
    std::size_t Columns() const { return x_.size(); }
    std::size_t First(std::size_t i) const { return i; }
    // Halves first, as (x + y)/2 gives the same double but cannot overflow.
    double Value(std::size_t i, std::size_t j) const { return x_[i] * 0.5 + x_[j] * 0.5; }

private:
    std::span<const double> x_;
};

class Differences {
public:
    Differences(std::span<const double> x, std::span<const double> y) : x_(x), y_(y) {}
    std::size_t Rows() const { return x_.size(); }
    std::size_t Columns() const { return y_.size(); }
    std::size_t First(std::size_t) const { return 0; }
    // y from its largest, so that each row ascends.
    double Value(std::size_t i, std::size_t j) const { return x_[i] - y_[y_.size() - 1 - j]; }

private:
    std::span<const double> x_;
    std::span<const double> y_;
};

// Calls onRow(i, end) with the first column of row i whose value passes v,
// and gives how many values are at most v. These ends only fall as the rows
// rise, so one pass from the last column finds them all.
template <class Matrix, class OnRow> std::int64_t CountAtMost(const Matrix& matrix, double v, OnRow onRow)
{
    std::int64_t count = 0;
    std::size_t end = matrix.Columns();
    for (std::size_t i = 0; i < matrix.Rows(); ++i) {
        while (end > matrix.First(i) && matrix.Value(i, end - 1) > v)
            --end;
        const std::size_t rowEnd = std::max(end, matrix.First(i));
        onRow(i, rowEnd);
        count += static_cast<std::int64_t>(rowEnd - matrix.First(i));
    }
    return count;
}

template <class Matrix> std::int64_t CountAtMost(const Matrix& matrix, double v)
{
    return CountAtMost(matrix, v, [](std::size_t, std::size_t) {});
}

// The values above `below` and at most `reaching`, made.
template <class Matrix> std::vector<double> ValuesBetween(const Matrix& matrix, double below, double reaching)
{
    std::vector<std::size_t> starts(matrix.Rows());
    CountAtMost(matrix, below, [&starts](std::size_t i, std::size_t end) { starts[i] = end; });
    std::vector<double> between;
    CountAtMost(matrix, reaching, [&](std::size_t i, std::size_t end) {
        for (std::size_t j = starts[i]; j < end; ++j)
            between.push_back(matrix.Value(i, j));
    });
    return between;
}

// The k-th smallest value (k from 1). A search narrows the doubles that
// hold it until few values lie between its two ends, or no double does;
// those few are then made and the k-th picked among them. Its steps take
// turns: one to where the counts say the k-th lies if they rose evenly in
// between, which suits data; then one halving the doubles between the ends
// by their order keys, which ends the search within 128 steps whatever the
// values.
template <class Matrix> double Select(const Matrix& matrix, std::int64_t k, double lowest, double highest)
{
    std::int64_t belowKey = OrderKey(lowest) - 1;  // fewer than k values at or below it
    std::int64_t belowCount = 0;
    std::int64_t reachingKey = OrderKey(highest);  // k or more
    std::int64_t reachingCount = CountAtMost(matrix, highest);
    const auto few = static_cast<std::int64_t>(4 * matrix.Rows());
    // The keys' distance can pass the largest int64, not the largest uint64.
    const auto gap = [&] { return static_cast<std::uint64_t>(reachingKey) - static_cast<std::uint64_t>(belowKey); };
    for (int step = 0; gap() > 1 && reachingCount - belowCount > few; ++step) {
        std::int64_t middleKey = belowKey + static_cast<std::int64_t>(gap() / 2);
        if (step % 2 == 0) {
            // Aimed a little to one side of the k-th, then to the other, so
            // that both ends close in.
            const std::int64_t aim = k + (step % 4 == 0 ? -few / 4 : few / 4);
            const double from = FromOrderKey(belowKey);
            const double to = FromOrderKey(reachingKey);
            const double share =
                static_cast<double>(aim - belowCount) / static_cast<double>(reachingCount - belowCount);
            const double aimed = from + share * (to - from);
            if (aimed > from && aimed < to)
                middleKey = OrderKey(aimed);
        }
        const std::int64_t count = CountAtMost(matrix, FromOrderKey(middleKey));
        const bool reaches = count >= k;
        (reaches ? reachingCount : belowCount) = count;
        (reaches ? reachingKey : belowKey) = middleKey;
    }
    if (gap() <= 1)  // no double between the ends: the k-th is the upper end
        return FromOrderKey(reachingKey);
    std::vector<double> between = ValuesBetween(matrix, FromOrderKey(belowKey), FromOrderKey(reachingKey));
    const auto kth = between.begin() + (k - belowCount - 1);
    std::nth_element(between.begin(), kth, between.end());
    return *kth;
}

// The (k+1)-th smallest value, the k-th being known: the same again where
// more than k values equal it, else the smallest value above it.
template <class Matrix> double SelectNext(const Matrix& matrix, std::int64_t k, double kth)
{
    double next = std::numeric_limits<double>::infinity();
    const std::int64_t count = CountAtMost(matrix, kth, [&](std::size_t i, std::size_t end) {
        if (end < matrix.Columns())
            next = std::min(next, matrix.Value(i, end));
    });
    return count > k ? kth : next;
}

// The middle value, or the midpoint of the middle two.
template <class Matrix> double Median(const Matrix& matrix, double lowest, double highest)
{
    const std::int64_t count = CountAtMost(matrix, highest);
    const std::int64_t k = (count + 1) / 2;
    const double kth = Select(matrix, k, lowest, highest);
    return count % 2 == 1 ? kth : std::midpoint(kth, SelectNext(matrix, k, kth));
}

}  // namespace

double KthWalshAverage(std::span<const double> ascending, std::int64_t k)
{
    return Select(WalshAverages(ascending), k, ascending.front(), ascending.back());
}

double KthDifference(std::span<const double> ascendingX, std::span<const double> ascendingY, std::int64_t k)
{
    return Select(Differences(ascendingX, ascendingY), k, ascendingX.front() - ascendingY.back(),
                  ascendingX.back() - ascendingY.front());
}

double MedianWalshAverage(std::span<const double> ascending)
{
    return Median(WalshAverages(ascending), ascending.front(), ascending.back());
}

double MedianDifference(std::span<const double> ascendingX, std::span<const double> ascendingY)
{
    return Median(Differences(ascendingX, ascendingY), ascendingX.front() - ascendingY.back(),
                  ascendingX.back() - ascendingY.front());
}
