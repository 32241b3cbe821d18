// One default Bayes factor at n from 2 to 10^7 and t up to 10^4, and the
// 200-point robustness curve, beside the plain form: the textbook integrand
// over g by Boost's adaptive Gauss-Kronrod rule, in doubles.

#include "stats/bayes_factor.h"
#include "stats/bayes_factor_curve.h"

#include <benchmark/benchmark.h>
#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <cmath>
#include <limits>

namespace {

constexpr double kMedium = 0.70710678118654752;

// n as the first argument, t as the second; one sample.
void Factor(benchmark::State& state, Alternative side)
{
    const auto n = static_cast<double>(state.range(0));
    const auto t = static_cast<double>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(JzsBayesFactor(t, n, n - 1, kMedium, side));
    state.counters["lnBF"] = JzsBayesFactor(t, n, n - 1, kMedium, side).logValue;
}

void TwoSided(benchmark::State& state)
{
    Factor(state, Alternative::TwoSided);
}

void Greater(benchmark::State& state)
{
    Factor(state, Alternative::Greater);
}

void Less(benchmark::State& state)
{
    Factor(state, Alternative::Less);
}

// The plain form, as printed: overflows to inf or NaN at a large t·n.
double PlainFactor(double t, double N, double DF, double r)
{
    const double null = std::pow(1 + t * t / DF, -(DF + 1) / 2);
    const auto integrand = [&](double g) {
        if (g == 0)
            return 0.0;
        const double spread = 1 + N * r * r * g;
        return std::pow(spread, -0.5) * std::pow(1 + t * t / (spread * DF), -(DF + 1) / 2) / std::sqrt(2 * M_PI) *
               std::pow(g, -1.5) * std::exp(-1 / (2 * g));
    };
    return boost::math::quadrature::gauss_kronrod<double, 15>::integrate(
               integrand, 0, std::numeric_limits<double>::infinity(), 15, 1e-10) /
           null;
}

void Plain(benchmark::State& state)
{
    const auto n = static_cast<double>(state.range(0));
    const auto t = static_cast<double>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainFactor(t, n, n - 1, kMedium));
    state.counters["lnBF"] = std::log(PlainFactor(t, n, n - 1, kMedium));
}

void Curve(benchmark::State& state)
{
    const auto n = static_cast<double>(state.range(0));
    const auto t = static_cast<double>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(BayesFactorCurve(t, n, n - 1, kMedium));
}

void PlainCurve(benchmark::State& state)
{
    const auto n = static_cast<double>(state.range(0));
    const auto t = static_cast<double>(state.range(1));
    for (auto _ : state) {
        for (int i = 1; i < kBayesFactorCurvePoints; ++i)
            benchmark::DoNotOptimize(PlainFactor(t, n, n - 1, 1.5 * i / (kBayesFactorCurvePoints - 1)));
    }
}

void Grid(benchmark::internal::Benchmark* bench)
{
    for (const std::int64_t n : {2, 30, 1000, 10000000})
        for (const std::int64_t t : {2, 30, 10000})
            bench->Args({n, t});
    bench->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(TwoSided)->Apply(Grid);
BENCHMARK(Greater)->Apply(Grid);
BENCHMARK(Less)->Apply(Grid);
BENCHMARK(Plain)->Apply(Grid);
BENCHMARK(Curve)->Args({10, 4})->Args({10000000, 10000})->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCurve)->Args({10, 4})->Args({10000000, 10000})->Unit(benchmark::kMillisecond);
