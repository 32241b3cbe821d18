// ReadData and SplitTwoColumns over any pasted text, under a point and under
// a comma. An error names group 1 or 2, a line of the text and a cell that is
// not a number. Every cell that is a number keeps the double from_chars reads
// from it, and its typed digits, when they fit, stand for that same decimal
// value. A two-column block split into two texts reads back as the block's
// columns. An exact summary's mean is the plain mean of the values to within
// the plain mean's own rounding. Each cell's line follows the one before.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_check.h"
#include "stats/data_reader.h"
#include "stats/data_rows.h"
#include "stats/group_summary.h"
#include "stats/typed_number.h"

namespace {

// from_chars reads a point, no plus sign and "-" for a minus sign.
std::string Pointed(std::string_view cell, char separator)
{
    std::string text(cell.substr(!cell.empty() && cell.front() == '+' ? 1 : 0));
    std::replace(text.begin(), text.end(), separator, '.');
    for (std::size_t at = 0; (at = text.find(kMinusSign, at)) != std::string::npos;)
        text.replace(at, kMinusSign.size(), 1, '-');
    return text;
}

void CheckCells(const std::string& text, char separator)
{
    ForEachCell(text, [&](int, int, std::string_view cell) {
        const auto value = ReadTypedNumber(cell, separator);
        if (!value)
            return;
        const std::string pointed = Pointed(cell, separator);
        double read = 0;
        const auto [end, error] = std::from_chars(pointed.data(), pointed.data() + pointed.size(), read);
        Require(end == pointed.data() + pointed.size(), "a number is all of its cell", text);
        if (error == std::errc::result_out_of_range)
            Require(std::isinf(value->nearest) || value->nearest == 0, "out of range is inf or 0", text);
        else
            Require(read == value->nearest, "the nearest double is from_chars'", text);
        if (value->digitsFit && std::isfinite(value->nearest) && value->nearest != 0 && value->digits != 0) {
            const std::string typed = std::to_string(value->digits) + "e" + std::to_string(value->exponent);
            double fromDigits = 0;
            std::from_chars(typed.data(), typed.data() + typed.size(), fromDigits);
            Require(fromDigits == value->nearest, "the typed digits are the cell's value", text);
        }
    });
}

void CheckError(const DataError& error, const std::string& text, char separator)
{
    const auto lines = 1 + std::count_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    Require(error.group == 1 || error.group == 2, "an error names group 1 or 2", text);
    Require(error.line >= 1 && error.line <= lines, "an error names a line of the text", text);
    Require(!error.text.empty() && error.text != "NA", "an error's text is a cell", text);
    Require(text.find(error.text) != std::string::npos, "an error's text is as typed", text);
    Require(!ReadTypedNumber(error.text, separator), "an error's text is not a number", text);
}

bool SameCell(const DataCell& a, const DataCell& b)
{
    return a.has_value() == b.has_value() &&
           (!a || a->nearest == b->nearest || (std::isnan(a->nearest) && std::isnan(b->nearest)));
}

void CheckSplit(const std::string& text, const DataReading& block, char separator)
{
    const auto texts = SplitTwoColumns(text, separator);
    if (!texts)
        return;
    Require(!block.error && block.columns.size() == 2, "a split block reads as two columns", text);
    const DataReading first = ReadData(texts->first, separator, 1);
    const DataReading second = ReadData(texts->second, separator, 2);
    Require(!first.error && !second.error, "the split columns read", text);
    for (const auto& [column, reading] :
         {std::pair{&block.columns[0], &first}, std::pair{&block.columns[1], &second}}) {
        const auto& cells = reading->columns.at(0).cells;
        // The block's trailing missing cells are no rows of a box.
        Require(cells.size() <= column->cells.size(), "a split column has the block's rows", text);
        for (std::size_t i = 0; i < column->cells.size(); ++i)
            Require(i < cells.size() ? SameCell(cells[i], column->cells[i]) : !column->cells[i],
                    "a split column holds the block's cells", text);
    }
}

// Pairs are matched by these lines.
void CheckLines(const DataColumn& column, const std::string& text)
{
    Require(column.lines.empty() || column.lines.size() == column.cells.size(), "each cell has its line", text);
    int last = column.firstLine;
    for (std::size_t cell = 0; cell < column.cells.size(); ++cell) {
        Require(column.line(cell) >= last, "the cells go down the lines", text);
        last = column.line(cell);
    }
}

void CheckSummary(const DataColumn& column, const std::string& text)
{
    const DataSummary summary = SummariseColumn(column);
    long double sum = 0;
    long double largest = 0;
    for (const DataCell& cell : column.cells)
        if (cell) {
            sum += cell->nearest;
            largest = std::max(largest, std::abs(static_cast<long double>(cell->nearest)));
        }
    if (summary.summation != Summation::Exact || summary.summary.n < 1 || !(largest < 1e300L))
        return;
    const long double plain = sum / summary.summary.n;
    const long double tolerance = 1e-12L * largest + 1e-300L;
    Require(std::abs(summary.summary.mean - plain) <= tolerance, "the exact mean is the plain mean", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        CheckCells(text, separator);
        const DataReading reading = ReadData(text, separator, 1);
        if (reading.error) {
            CheckError(*reading.error, text, separator);
            Require(reading.columns.empty(), "an error gives no columns", text);
            continue;
        }
        Require(reading.columns.size() == 1 || reading.columns.size() == 2, "one column or two", text);
        CheckSplit(text, reading, separator);
        for (const DataColumn& column : reading.columns) {
            CheckLines(column, text);
            CheckSummary(column, text);
        }
    }
    return 0;
}
