/*
 * Merges two columns by the line of their cells, with one index moving through each, and keeps a
 * pair only where both sides hold a value. A line with a value on one side alone is noted for the
 * side that lacks it. The walk relies on line numbers that do not fall within a column.
 */
#include "stats/pairs_by_line.h"

#include <algorithm>
#include <limits>

namespace {

void AddLine(std::vector<int>& lines, int line)
{
    // Comparing with the last entry is enough, as a line's repeats come one after another.
    if (lines.empty() || lines.back() != line)
        lines.push_back(line);
}

}  // namespace

LinedUp PairsByLine(const DataColumn& group1, const DataColumn& group2)
{
    LinedUp pairs;
    pairs.first.name = group1.name;
    pairs.second.name = group2.name;
    const std::size_t most = std::min(group1.cells.size(), group2.cells.size());
    pairs.first.cells.reserve(most);
    pairs.second.cells.reserve(most);
    // The line of a column's cell; past its last, a line after every other.
    const auto lineAt = [](const DataColumn& column, std::size_t cell) {
        return cell < column.cells.size() ? column.line(cell) : std::numeric_limits<int>::max();
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < group1.cells.size() || j < group2.cells.size()) {
        const int line = std::min(lineAt(group1, i), lineAt(group2, j));
        // Each value of the line with the one at its place in the other's line.
        while (lineAt(group1, i) == line || lineAt(group2, j) == line) {
            const DataCell* x = lineAt(group1, i) == line ? &group1.cells[i++] : nullptr;
            const DataCell* y = lineAt(group2, j) == line ? &group2.cells[j++] : nullptr;
            const bool value1 = x && *x;
            const bool value2 = y && *y;
            if (value1 && value2) {
                pairs.first.cells.push_back(*x);
                pairs.second.cells.push_back(*y);
            } else if (value1) {
                AddLine(pairs.unpaired2, line);
            } else if (value2) {
                AddLine(pairs.unpaired1, line);
            }
        }
    }
    return pairs;
}
