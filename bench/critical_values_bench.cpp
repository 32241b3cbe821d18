#include "calc/critical_t.h"
#include "calc/number_format.h"
#include "calc/table_pc.h"
#include "table/critical_values_model.h"
#include "table/delimited_text.h"

#include <benchmark/benchmark.h>

namespace {

// One cell as the table shows it: the quantile, rounded to 3 decimals.
void CriticalValueCell(benchmark::State& state)
{
    const int DF = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatHalfEven(CriticalT(DF, 0.025L, TailSide::Upper).t, 3));
    }
}
BENCHMARK(CriticalValueCell)->ArgName("DF")->Arg(10)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A cell of the user's column at DF 10: for a tail that a double holds
// (Pc 97.5, the quantile in double) and for one below a double's normal range
// (Pc 1e-310, in long double), each read, computed and formatted as shown.
void UserColumnCell(benchmark::State& state)
{
    const TablePc pc = ReadTablePc(state.range(0) == 0 ? "97.5" : "1e-310");
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatCriticalValue(CriticalT(10, pc.tailValue, pc.side).t, 3));
    }
}
BENCHMARK(UserColumnCell)->ArgName("subnormal_tail")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole table as it is saved: 2001 rows by 12 columns, computed,
// formatted and written as CSV text.
void WholeTableAsCsv(benchmark::State& state)
{
    CriticalValuesModel model;
    model.setUserPc(ReadTablePc("97.5"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TableAsCsv(model));
    }
}
BENCHMARK(WholeTableAsCsv)->Unit(benchmark::kMillisecond);

}  // namespace
