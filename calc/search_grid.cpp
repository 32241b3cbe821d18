#include "calc/search_grid.h"

#include <vector>

namespace {

// The accumulated sums round differently from the closed form 0.000005 n (n + 1),
// so the grid is built once the way the search walks it.
std::vector<double> BuildGrid()
{
    std::vector<double> grid(kSearchPasses + 1);
    grid[0] = 0;
    for (int i = 1; i <= kSearchPasses; ++i) {
        grid[i] = static_cast<double>(grid[i - 1] + i * 0.00001L);
    }
    return grid;
}

}  // namespace

double SearchGridValue(int pass)
{
    static const std::vector<double> grid = BuildGrid();
    return grid[pass];
}
