#include "calc/critical_t_search.h"

#include "calc/search_grid.h"
#include "calc/two_sided_probability.h"

#include <algorithm>

namespace {

bool AboveAtPass(double target, int pass, int DF)
{
    return TwoSidedProbability(SearchGridValue(pass), DF) > target;
}

// Brackets the answer by doubling the pass from kFirstProbedPass until A exceeds
// the target, then halves the bracket. Exact while "A above target" turns true once
// and stays so over the passes probed.
std::optional<int> BisectFirstPassAbove(double target, int DF)
{
    int below = 0;  // pass 0 is t = 0, where A = 0
    int above = kFirstProbedPass;
    while (!AboveAtPass(target, above, DF)) {
        if (above == kSearchPasses)
            return std::nullopt;
        below = above;
        above = std::min(2 * above, kSearchPasses);
    }
    while (above - below > 1) {
        const int middle = below + (above - below) / 2;
        if (AboveAtPass(target, middle, DF)) {
            above = middle;
        } else {
            below = middle;
        }
    }
    return above;
}

std::optional<int> ScanFirstPassAbove(double target, int firstPass, int DF)
{
    for (int pass = firstPass; pass <= kSearchPasses; ++pass) {
        if (AboveAtPass(target, pass, DF))
            return pass;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FirstPassAbove(double target, int DF)
{
    if (target <= kMonotoneTargetBound)
        return BisectFirstPassAbove(target, DF);
    // Every pass before the first one above the bound is at or below the bound,
    // so below this target too: walking can start there.
    const std::optional<int> aboveBound = BisectFirstPassAbove(kMonotoneTargetBound, DF);
    if (!aboveBound)
        return std::nullopt;
    return ScanFirstPassAbove(target, *aboveBound, DF);
}
