#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The cells of pasted text, as a spreadsheet copies them: rows end at a line
// break (\n, \r\n or \r); within a row, a tab or ";" ends a cell, and blanks
// separate cells too, but a run of blanks counts once and blanks beside a
// tab or ";" count not at all. An empty row, or nothing between two tabs or
// ";", is one empty cell. Blank rows after the last cell with text are not
// rows. `onCell(line, position, text)` is called for each cell in reading
// order: line from 1, position in its row from 0, text empty for an empty cell.

namespace data_rows {

enum class Kind : unsigned char { Text, Blank, CellEnd, RowEnd };

constexpr std::array<Kind, 256> Kinds()
{
    std::array<Kind, 256> kinds{};
    kinds[' '] = Kind::Blank;
    kinds['\t'] = kinds[';'] = Kind::CellEnd;
    kinds['\r'] = kinds['\n'] = Kind::RowEnd;
    return kinds;
}
inline constexpr std::array<Kind, 256> kKinds = Kinds();

// The text up to the line break after its last character that is not a
// blank, a tab, ";" or a line break.
inline std::string_view WithoutTrailingBlankRows(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && kKinds[static_cast<unsigned char>(text[end - 1])] != Kind::Text)
        --end;
    while (end < text.size() && kKinds[static_cast<unsigned char>(text[end])] != Kind::RowEnd)
        ++end;
    return end == 0 ? std::string_view() : text.substr(0, end);
}

}  // namespace data_rows

template <class OnCell> void ForEachCell(std::string_view text, OnCell onCell)
{
    using data_rows::Kind;
    text = data_rows::WithoutTrailingBlankRows(text);
    if (text.empty())
        return;
    int line = 1;
    int position = 0;
    bool cellHasText = false;  // since the last tab, ";" or line break
    std::size_t tokenStart = 0;
    bool inToken = false;
    // One pass, a line break standing in after the last character.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const Kind kind = i < text.size() ? data_rows::kKinds[static_cast<unsigned char>(text[i])] : Kind::RowEnd;
        if (kind == Kind::Text) {
            if (!inToken) {
                tokenStart = i;
                inToken = true;
            }
            continue;
        }
        if (inToken) {
            onCell(line, position++, text.substr(tokenStart, i - tokenStart));
            inToken = false;
            cellHasText = true;
        }
        if (kind == Kind::Blank)
            continue;
        if (!cellHasText)
            onCell(line, position++, std::string_view());
        cellHasText = false;
        if (kind == Kind::RowEnd) {
            if (text[std::min(i, text.size() - 1)] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++line;
            position = 0;
        }
    }
}
