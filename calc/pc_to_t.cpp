#include "calc/pc_to_t.h"

#include "calc/critical_t_search.h"
#include "calc/lowered_df.h"
#include "calc/search_grid.h"

#include <optional>

PcToTOutcome PcToT(CalculatorState& state, int fieldDF, double pc)
{
    state.DF = LoweredDF(fieldDF);
    state.PcValue = pc;
    const double p = static_cast<double>(state.PcValue / 100.0L);
    // The search finds |t| from the two-sided probability; the sign comes from the side of the median.
    const long double pExtended = p;
    state.PcValue = static_cast<double>(p > 0.5 ? pExtended - (1 - pExtended) : 1 - 2 * pExtended);
    if (state.DF <= 0)
        return {PcToTStatus::DFNotPositive};
    // No t-value answers a Pc of 0 or 100 and beyond; rounding could even let A
    // pass 1 and give a bogus t.
    if (!(pc > 0 && pc < 100))
        return {PcToTStatus::PcOutOfRange};

    const std::optional<int> pass = FirstPassAbove(state.PcValue, state.DF);
    if (!pass) {
        state.TValue = SearchGridValue(kSearchPasses);
        return {PcToTStatus::NotReached};
    }
    state.TValue = SearchGridValue(*pass);
    if (p < 0.5)
        state.TValue = -state.TValue;
    return {PcToTStatus::Found, *pass, state.TValue};
}
