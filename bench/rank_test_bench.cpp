// The rank-based tests' estimate and interval, found by counting over the
// sorted values, beside the literal form that makes and sorts every Walsh
// average or difference (as R does), at n 100 and 2000; the whole tests at
// n 100 and 10^5 (two groups: that many in each), where sorting all pairwise
// values is out of reach (5·10^9 Walsh averages, 10^10 differences).

#include "stats/rank_test.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

std::vector<double> Sample(std::int64_t n, double centre, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::normal_distribution<double> normal(centre, 1);
    std::vector<double> values(static_cast<std::size_t>(n));
    for (double& value : values)
        value = normal(random);
    return values;
}

void SignedRanks(benchmark::State& state)
{
    const std::vector<double> values = Sample(state.range(0), 0.3, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SignedRankTest(values, TestOptions{}));
}

void TwoGroups(benchmark::State& state)
{
    const std::vector<double> group1 = Sample(state.range(0), 0.3, 1);
    const std::vector<double> group2 = Sample(state.range(0), 0, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(RankSumTest(group1, group2, TestOptions{}));
}

// The literal form: every Walsh average made and sorted, the median and the
// limits read off by position.
void SortedWalshAverages(benchmark::State& state)
{
    const std::vector<double> values = Sample(state.range(0), 0.3, 1);
    for (auto _ : state) {
        std::vector<double> averages;
        averages.reserve(values.size() * (values.size() + 1) / 2);
        for (std::size_t i = 0; i < values.size(); ++i)
            for (std::size_t j = i; j < values.size(); ++j)
                averages.push_back((values[i] + values[j]) / 2);
        std::sort(averages.begin(), averages.end());
        benchmark::DoNotOptimize(averages[averages.size() / 2]);
    }
}

void SortedDifferences(benchmark::State& state)
{
    const std::vector<double> group1 = Sample(state.range(0), 0.3, 1);
    const std::vector<double> group2 = Sample(state.range(0), 0, 2);
    for (auto _ : state) {
        std::vector<double> differences;
        differences.reserve(group1.size() * group2.size());
        for (const double x : group1)
            for (const double y : group2)
                differences.push_back(x - y);
        std::sort(differences.begin(), differences.end());
        benchmark::DoNotOptimize(differences[differences.size() / 2]);
    }
}

}  // namespace

BENCHMARK(SignedRanks)->ArgName("n")->Arg(100)->Arg(2000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedWalshAverages)->ArgName("n")->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoGroups)->ArgName("n")->Arg(100)->Arg(2000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedDifferences)->ArgName("n")->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
