// All results of a two-sample test from summary figures, the intervals of d
// and g included, at n 10, 1000 and 10^7 a group; beside the interval of d
// alone by a root search over Boost's noncentral t, the form the quadrature
// replaces (at n 10^7 it takes milliseconds, and beyond a noncentrality of
// about 65,536 it throws).

#include "stats/t_test.h"

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <exception>

namespace {

void Arguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"n", "d_x100"});
    for (const std::int64_t n : {10, 1000, 10'000'000})
        benchmark->Args({n, 50});
    benchmark->Args({10'000'000, 3000});  // d 30: t of 67,082
}

GroupFigures Group1(const benchmark::State& state)
{
    return {static_cast<double>(state.range(0)), static_cast<double>(state.range(1)) / 100, 1};
}

void AllResults(benchmark::State& state)
{
    const GroupFigures group2{static_cast<double>(state.range(0)), 0, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(TwoSampleTest(Group1(state), group2, TestOptions{}));
}

// The delta at which Boost's noncentral t has P(T < t) = p.
double BoostNoncentrality(double DF, double t, double p)
{
    const auto difference = [&](double delta) {
        return boost::math::cdf(boost::math::non_central_t_distribution<double>(DF, delta), t) - p;
    };
    const double spread = std::sqrt(1 + t * t / (2 * DF));
    std::uintmax_t iterations = 200;
    const auto [low, high] = boost::math::tools::toms748_solve(
        difference, t - 8 * spread, t + 8 * spread, boost::math::tools::eps_tolerance<double>(50), iterations);
    return (low + high) / 2;
}

void BoostDInterval(benchmark::State& state)
{
    const double n = static_cast<double>(state.range(0));
    const double DF = 2 * n - 2;
    const double scale = std::sqrt(2 / n);
    const double t = static_cast<double>(state.range(1)) / 100 / scale;
    try {
        for (auto _ : state) {
            benchmark::DoNotOptimize(BoostNoncentrality(DF, t, 0.975) * scale);
            benchmark::DoNotOptimize(BoostNoncentrality(DF, t, 0.025) * scale);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

BENCHMARK(AllResults)->Apply(Arguments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoostDInterval)->Apply(Arguments)->Unit(benchmark::kMicrosecond);

}  // namespace
