#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading a group's values as a spreadsheet copies them: numbers separated by
// line breaks, tabs, spaces or ";", written with the given decimal separator
// (an optional sign, digits with at most one separator, an optional exponent;
// the minus sign U+2212 reads as "-").
// Empty cells (an empty line, or nothing between two tabs or ";" of a row) and
// NA (in any case) are missing values; NaN, inf and infinity are refused as
// not finite. A first line is the group's name only when it holds a word: a
// cell that is no number, holds a letter and is none of those words; any
// other text that is no number is refused on the first line as on any other,
// so that a mistyped value is never taken for a name. A byte order mark at
// the start is dropped. Values are kept as typed, so that their sums keep
// every typed digit.

// A typed value: digits × 10^exponent exactly when `digitsFit`; otherwise the
// typed digits exceed 64 bits and only `nearest`, the double nearest to the
// typed value, is kept. `nearest` is always set.
struct TypedValue {
    std::int64_t digits = 0;
    std::int32_t exponent = 0;
    bool digitsFit = true;
    double nearest = 0;
};

// One cell of a column, in the order read; a missing value has no value.
using DataCell = std::optional<TypedValue>;

struct DataColumn {
    std::string name;  // empty when the first line is a number
    std::vector<DataCell> cells;
    int firstLine = 1;  // the line of the first cell: 2 below a name
    // Each cell's line, kept only once some line holds several cells; while
    // it is empty, cell i is on line firstLine + i.
    std::vector<int> lines;

    int line(std::size_t cell) const { return lines.empty() ? firstLine + static_cast<int>(cell) : lines[cell]; }
};

enum class DataFault {
    NotANumber,
    NotFinite,  // NaN, inf or infinity
};

// A text that is neither a number nor a missing value: the group it belongs
// to (1 or 2), its line in the box (from 1), the text as typed and what it is.
struct DataError {
    int group = 1;
    int line = 1;
    std::string text;
    DataFault fault = DataFault::NotANumber;

    friend bool operator==(const DataError&, const DataError&) = default;
};

// What a box holds: one column, or two when a block of two columns was pasted
// (each row one or two cells, some row with a value in the second), the
// first for `group` and the second for the group after it; or the first
// error met.
struct DataReading {
    std::vector<DataColumn> columns;
    std::optional<DataError> error;
};

// Reads the text of the data box of `group` (1 or 2).
DataReading ReadData(std::string_view text, char decimalSeparator, int group);

// The texts of the two columns of a pasted two-column block, one cell a line,
// so that each box can show its own column; nothing when the text is not
// such a block as ReadData reads it, or when a column's name would read as a
// value in a box of its own (then the block stays in one box, which ReadData
// reads as two columns). Each cell's text is kept as typed.
struct ColumnTexts {
    std::string first;
    std::string second;
};
std::optional<ColumnTexts> SplitTwoColumns(std::string_view text, char decimalSeparator);
