#include "calc/pc_to_t.h"

#include "calc/critical_t_search.h"
#include "calc/search_grid.h"

PcToTResult PcToT(int DF, double pc)
{
    const double p = static_cast<double>(pc / 100.0L);
    // The search finds |t| from the two-sided probability; the sign comes from the side of the median.
    const long double pExtended = p;
    const double target = static_cast<double>(p > 0.5 ? pExtended - (1 - pExtended) : 1 - 2 * pExtended);
    if (DF <= 0)
        return {.status = PcToTStatus::DFNotPositive, .target = target};
    // No t-value answers a Pc of 0 or 100 and beyond; rounding could even let A
    // pass 1 and give a bogus t.
    if (!(pc > 0 && pc < 100))
        return {.status = PcToTStatus::PcOutOfRange, .target = target};

    const std::optional<int> pass = FirstPassAbove(target, DF);
    if (!pass)
        return {.status = PcToTStatus::NotReached, .target = target, .t = SearchGridValue(kSearchPasses)};
    const double t = SearchGridValue(*pass);
    return {PcToTStatus::Found, target, *pass, p < 0.5 ? -t : t};
}
