#include "stats/data_reader.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "stats/data_rows.h"
#include "stats/typed_number.h"

namespace {

// A word in any case: `word` in lower case.
bool IsWord(std::string_view cell, std::string_view word)
{
    return std::ranges::equal(cell, word, [](char typed, char lower) { return (typed | 0x20) == lower; });
}

bool IsMissing(std::string_view cell)
{
    return cell.empty() || IsWord(cell, "na");
}

// NaN, inf or infinity, signed or not: what programs write for values that
// no test can take.
bool IsNotFiniteWord(std::string_view cell)
{
    for (const std::string_view sign : {std::string_view("+"), std::string_view("-"), kMinusSign}) {
        if (cell.starts_with(sign)) {
            cell.remove_prefix(sign.size());
            break;
        }
    }
    return IsWord(cell, "nan") || IsWord(cell, "inf") || IsWord(cell, "infinity");
}

// Whether a cell holds a letter of any script, as Unicode classes them: no
// digit, space or sign, however wide or unusual, counts.
bool HasLetter(std::string_view cell)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(cell.data());
    const auto length = static_cast<std::int32_t>(cell.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c >= 0 && u_isalpha(c))
            return true;
    }
    return false;
}

// A word that names a column: no number, a letter in it, and none of the
// words that stand for a missing or a non-finite value.
bool IsName(std::string_view cell, char decimalSeparator)
{
    return HasLetter(cell) && !IsMissing(cell) && !IsNotFiniteWord(cell) && !ReadTypedNumber(cell, decimalSeparator);
}

// Some programs put a byte order mark before the text they copy.
std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::string_view FirstLine(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

// Whether a first line names the column or columns instead of holding values:
// whether a cell of it is a name.
bool IsNameLine(std::string_view text, char decimalSeparator)
{
    bool named = false;
    ForEachCell(FirstLine(text),
                [&](int, int, std::string_view cell) { named = named || IsName(cell, decimalSeparator); });
    return named;
}

// The shape of the rows below the name line: a two-column block has more
// than one row, none with more than two cells, and a value in some second cell.
bool IsTwoColumnBlock(std::string_view text, int firstDataLine)
{
    // One value a line has no cells beside each other: no need to look at each.
    if (text.find('\t') == std::string_view::npos && text.find(';') == std::string_view::npos &&
        text.find(' ') == std::string_view::npos)
        return false;
    int rows = 0;
    int lastLine = 0;
    bool tooWide = false;
    bool secondHasValue = false;
    ForEachCell(text, [&](int line, int position, std::string_view cell) {
        if (line < firstDataLine)
            return;
        if (line != lastLine) {
            ++rows;
            lastLine = line;
        }
        tooWide = tooWide || position > 1;
        secondHasValue = secondHasValue || (position == 1 && !IsMissing(cell));
    });
    return rows > 1 && !tooWide && secondHasValue;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The names on a name line: the whole line for one column; for two, the
// cells between tabs or ";", so that a name may hold blanks, or the words
// between blanks when the line has no tab or ";".
std::vector<std::string> Names(std::string_view text, bool twoColumns)
{
    const std::string_view line = FirstLine(text);
    if (!twoColumns)
        return {std::string(Trimmed(line))};
    const std::size_t separator = line.find_first_of("\t;");
    if (separator == std::string_view::npos) {
        std::vector<std::string> names;
        ForEachCell(line, [&](int, int, std::string_view cell) { names.emplace_back(cell); });
        return names;
    }
    return {std::string(Trimmed(line.substr(0, separator))), std::string(Trimmed(line.substr(separator + 1)))};
}

struct Layout {
    bool named = false;
    bool twoColumns = false;
    int firstDataLine = 1;
};

Layout LayoutOf(std::string_view text, char decimalSeparator)
{
    Layout layout;
    layout.named = IsNameLine(text, decimalSeparator);
    layout.firstDataLine = layout.named ? 2 : 1;
    layout.twoColumns = IsTwoColumnBlock(text, layout.firstDataLine);
    return layout;
}

}  // namespace

DataReading ReadData(std::string_view text, char decimalSeparator, int group)
{
    text = WithoutByteOrderMark(text);
    const Layout layout = LayoutOf(text, decimalSeparator);
    DataReading reading;
    reading.columns.resize(layout.twoColumns ? 2 : 1);
    // A cell a line, as a column mostly is: no growing of the cells on the way.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (DataColumn& column : reading.columns)
        column.cells.reserve(lines);
    if (layout.named) {
        const std::vector<std::string> names = Names(text, layout.twoColumns);
        for (std::size_t i = 0; i < names.size() && i < reading.columns.size(); ++i)
            reading.columns[i].name = names[i];
    }
    for (DataColumn& column : reading.columns)
        column.firstLine = layout.firstDataLine;
    // A row of a block with a first cell only has a missing second one.
    int rowCells = 2;
    const auto completeRow = [&] {
        if (layout.twoColumns && rowCells == 1)
            reading.columns[1].cells.emplace_back();
    };
    int lastLine = 0;
    ForEachCell(text, [&](int line, int position, std::string_view cell) {
        if (line < layout.firstDataLine || reading.error)
            return;
        if (line != lastLine) {
            completeRow();
            lastLine = line;
            rowCells = 0;
        }
        ++rowCells;
        const int columnIndex = layout.twoColumns ? position : 0;
        DataColumn& column = reading.columns[static_cast<std::size_t>(columnIndex)];
        // A line of several values: from here on, each cell's line is kept.
        if (position > 0 && !layout.twoColumns && column.lines.empty())
            for (int before = 0; before < static_cast<int>(column.cells.size()); ++before)
                column.lines.push_back(column.firstLine + before);
        if (!column.lines.empty())
            column.lines.push_back(line);
        if (IsMissing(cell)) {
            column.cells.emplace_back();
            return;
        }
        const std::optional<TypedValue> value = ReadTypedNumber(cell, decimalSeparator);
        if (!value) {
            reading.error = DataError{group + columnIndex, line, std::string(cell),
                                      IsNotFiniteWord(cell) ? DataFault::NotFinite : DataFault::NotANumber};
            return;
        }
        column.cells.emplace_back(*value);
    });
    completeRow();
    if (reading.error)
        reading.columns.clear();
    return reading;
}

std::optional<ColumnTexts> SplitTwoColumns(std::string_view text, char decimalSeparator)
{
    text = WithoutByteOrderMark(text);
    const Layout layout = LayoutOf(text, decimalSeparator);
    if (!layout.twoColumns)
        return std::nullopt;
    ColumnTexts texts;
    if (layout.named) {
        // A column without a name, or whose name reads as a value, would
        // read otherwise in a box of its own: the block stays whole.
        std::vector<std::string> names = Names(text, true);
        names.resize(2);
        for (const std::string& name : names)
            if (!IsNameLine(name, decimalSeparator))
                return std::nullopt;
        texts.first = names[0];
        texts.second = names[1];
    }
    int lastLine = layout.named ? 1 : 0;
    ForEachCell(text, [&](int line, int position, std::string_view cell) {
        if (line < layout.firstDataLine)
            return;
        if (line != lastLine) {
            if (lastLine != 0) {
                texts.first += '\n';
                texts.second += '\n';
            }
            lastLine = line;
        }
        (position == 0 ? texts.first : texts.second).append(cell);
    });
    return texts;
}
