// Solving a plan for n, and its power curve, beside the plain form that takes
// the power from Boost's non_central_t in the same root search.

#include "calc/student_t.h"
#include "stats/power.h"
#include "stats/power_curve.h"

#include <benchmark/benchmark.h>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <cmath>
#include <cstdint>

namespace {

double Effect(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 100;  // d in hundredths
}

// Two samples of equal size, two-sided, alpha 0.05, power 0.9.
const PlanSettings kSettings;
constexpr double kPower = 0.9;

void SampleSize(benchmark::State& state)
{
    const double d = Effect(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveSampleSize(kSettings, d, kPower));
    // Solved again after the loop, so that reporting n adds nothing to the measured time.
    state.counters["n"] = SolveSampleSize(kSettings, d, kPower).plan->n1;
}

void Curve(benchmark::State& state)
{
    const double d = Effect(state);
    const StudyPlan plan = *SolveSampleSize(kSettings, d, kPower).plan;
    for (auto _ : state)
        benchmark::DoNotOptimize(PowerCurve(kSettings, plan));
}

// The plain form: both tails from Boost's non_central_t at n per group.
double BoostPower(double d, double n)
{
    // n may be fractional here, as the root search tries values between whole sizes. It must stay
    // above 1 to keep DF positive.
    const double DF = 2 * n - 2;
    const double criticalT = StudentUpperQuantile(DF, kSettings.alpha / 2);
    // The noncentrality for two equal groups: d = 0.5 at n = 86 gives 0.5 * sqrt(43), about 3.28.
    const boost::math::non_central_t distribution(DF, d * std::sqrt(n / 2));
    // The complement gives the upper tail directly, without subtracting a cdf from 1. The lower
    // tail counts rejections in the opposite direction, which a two-sided test includes.
    return cdf(complement(distribution, criticalT)) + cdf(distribution, -criticalT);
}

void BoostSampleSize(benchmark::State& state)
{
    const double d = Effect(state);
    // Negative while the power is too low and positive once it exceeds the target, so the root is
    // the n sought.
    const auto shortfall = [d](double n) { return BoostPower(d, n) - kPower; };
    for (auto _ : state) {
        // The solver overwrites this limit with the count it used, so it is set afresh for each
        // solve.
        std::uintmax_t iterations = 100;
        // The shortfall must change sign between 2 and 1e7, which holds for the effects registered
        // below.
        const auto root = boost::math::tools::toms748_solve(shortfall, 2.0, 1e7,
                                                            boost::math::tools::eps_tolerance<double>(44), iterations);
        // Rounding up the bracket's upper end gives a whole n at or near the answer. The two loops
        // then settle it on the smallest n that reaches the target: for d = 0.5, 86 stays because
        // 85 falls short.
        double n = std::ceil(root.second);
        while (BoostPower(d, n - 1) >= kPower)
            --n;
        while (BoostPower(d, n) < kPower)
            ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BoostCurve(benchmark::State& state)
{
    const double d = Effect(state);
    // The curve runs from 2 to twice the solved n, so to 172 for d = 0.5, with both ends included.
    const double to = 2 * SolveSampleSize(kSettings, d, kPower).plan->n1;
    for (auto _ : state)
        for (int i = 0; i < kPowerCurvePoints; ++i)
            benchmark::DoNotOptimize(BoostPower(d, 2 + (to - 2) * i / (kPowerCurvePoints - 1)));
}

void Effects(benchmark::internal::Benchmark* benchmark)
{
    // The needed n grows roughly as 1 / d², so these effects span group sizes from 86 to about
    // 210,000.
    benchmark->ArgName("d_hundredths")->Args({50})->Args({10})->Args({1});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(SampleSize)->Apply(Effects);
BENCHMARK(BoostSampleSize)->Apply(Effects);
BENCHMARK(Curve)->Apply(Effects);
BENCHMARK(BoostCurve)->Apply(Effects);

}  // namespace
