// The power of equivalence (TOST) by adaptive quadrature over the sample's
// SD, beside the plain form: the integral over v as written, by the
// midpoint rule on 20000 steps; solving for n and the power curve.

#include "stats/equivalence_power.h"
#include "stats/power_curve.h"

#include <benchmark/benchmark.h>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Two groups, true difference -4, SD 18, bounds ±19.2, α .05.
const PlanSettings kSettings;
const EquivalenceEffect kEffect{{-19.2, 19.2}, -4, 18};

double PerGroup(const benchmark::State& state)
{
    return static_cast<double>(state.range(0));
}

void Quadrature(benchmark::State& state)
{
    const double n = PerGroup(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(EquivalencePowerAt(kSettings, kEffect, n, n));
}

double MidpointPower(double n)
{
    // Two groups of n share a pooled variance, so n = 15 leaves 28 degrees of freedom.
    const double DF = 2 * n - 2;
    const double SE = kEffect.SD * std::sqrt(2 / n);
    // Each of the two one-sided tests runs at the full alpha, so the quantile takes alpha and not
    // alpha / 2.
    const double tc = boost::math::quantile(complement(boost::math::students_t(DF), kSettings.alpha));
    const boost::math::chi_squared chiSquare(DF);
    const boost::math::normal normal;
    // The integral has no upper end, so it is cut where only 1e-13 of the chi-squared mass remains
    // above.
    const double end = boost::math::quantile(complement(chiSquare, 1e-13));
    constexpr int kSteps = 20000;
    const double h = end / kSteps;
    double sum = 0;
    for (int i = 0; i < kSteps; ++i) {
        // Midpoints keep v above 0 at every step.
        const double v = (i + 0.5) * h;
        // v / DF is the sample variance over the true one, so its root turns the true SE into the
        // estimated one that the tests would use.
        const double margin = tc * SE * std::sqrt(v / DF);
        // Given this v, the chance that the observed difference clears both bounds by the margin.
        const double between = cdf(normal, (kEffect.bounds.upper - margin - kEffect.expected) / SE) -
                               cdf(normal, (kEffect.bounds.lower + margin - kEffect.expected) / SE);
        // A margin wider than half the bounds' distance leaves no passing difference, and the
        // subtraction turns negative. At n = 15 the margin is about 11.2 * sqrt(v / 28), which
        // passes 19.2 near v = 83; such steps must add 0.
        sum += pdf(chiSquare, v) * std::max(0.0, between);
    }
    return sum * h;
}

void Midpoint(benchmark::State& state)
{
    const double n = PerGroup(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(MidpointPower(n));
}

void SampleSize(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveEquivalenceSampleSize(kSettings, kEffect, 0.8));
}

void Curve(benchmark::State& state)
{
    // Solved once before the loop, so only the curve is timed. The plan is dereferenced unchecked,
    // so the settings need a reachable power; here -4 lies inside the bounds, and a large enough n
    // reaches 0.8.
    const EquivalencePlan plan = *SolveEquivalenceSampleSize(kSettings, kEffect, 0.8).plan;
    for (auto _ : state)
        benchmark::DoNotOptimize(EquivalencePowerCurve(kSettings, kEffect, plan));
}

}  // namespace

// Both forms take the same group sizes, so their rows compare directly.
BENCHMARK(Quadrature)->Arg(15)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Midpoint)->Arg(15)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(Curve)->Unit(benchmark::kMicrosecond);
