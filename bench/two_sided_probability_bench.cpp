#include "calc/two_sided_probability.h"
#include "testsupport/literal_reference.h"

#include <benchmark/benchmark.h>

namespace {

// One evaluation at the 5 % two-sided level, at the largest DF of each caller:
// 300 with double products (T to Pc, Pc to T, tables), 2000 with extended (interval).
constexpr double kT = 1.96;

template <double (*Evaluate)(double, int, ProductPrecision)> void Evaluation(benchmark::State& state)
{
    const int DF = static_cast<int>(state.range(0));
    const auto precision = static_cast<ProductPrecision>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Evaluate(kT, DF, precision));
    }
}

void SeriesArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"DF", "extended"});
    benchmark->Args({300, static_cast<long>(ProductPrecision::Double)});
    benchmark->Args({2000, static_cast<long>(ProductPrecision::Extended)});
}

BENCHMARK(Evaluation<TwoSidedProbability>)->Name("TwoSidedProbability")->Apply(SeriesArguments);
BENCHMARK(Evaluation<LiteralTwoSidedProbability>)->Name("LiteralTwoSidedProbability")->Apply(SeriesArguments);

}  // namespace
