#pragma once

#include <cstddef>
#include <string_view>

// The cells of pasted text, as a spreadsheet copies them: rows end at a line
// break (\n, \r\n or \r); within a row, a tab or ";" ends a cell, and blanks
// separate cells too, but a run of blanks counts once and blanks beside a
// tab or ";" count not at all. An empty row, or nothing between two tabs or
// ";", is one empty cell. Blank rows after the last cell with text are not
// rows. `onCell(line, position, text)` is called for each cell in reading
// order: line from 1, position in its row from 0, text empty for an empty cell.
template <class OnCell> void ForEachCell(std::string_view text, OnCell onCell)
{
    // Rows after the last one with text are blank: stop before them.
    std::size_t end = text.find_last_not_of(" \t;\r\n");
    end = end == std::string_view::npos ? 0 : text.find_first_of("\r\n", end);
    if (end != std::string_view::npos)
        text = text.substr(0, end);
    int line = 1;
    std::size_t at = 0;
    while (at <= text.size() && !text.empty()) {
        std::size_t rowEnd = text.find_first_of("\r\n", at);
        if (rowEnd == std::string_view::npos)
            rowEnd = text.size();
        const std::string_view row = text.substr(at, rowEnd - at);
        int position = 0;
        std::size_t fieldStart = 0;
        for (std::size_t i = 0; i <= row.size(); ++i) {
            if (i < row.size() && row[i] != '\t' && row[i] != ';')
                continue;
            const std::string_view field = row.substr(fieldStart, i - fieldStart);
            bool anyToken = false;
            std::size_t tokenStart = 0;
            for (std::size_t j = 0; j <= field.size(); ++j) {
                if (j < field.size() && field[j] != ' ')
                    continue;
                if (j > tokenStart) {
                    onCell(line, position++, field.substr(tokenStart, j - tokenStart));
                    anyToken = true;
                }
                tokenStart = j + 1;
            }
            if (!anyToken)
                onCell(line, position++, std::string_view());
            fieldStart = i + 1;
        }
        if (rowEnd < text.size() && text[rowEnd] == '\r' && rowEnd + 1 < text.size() && text[rowEnd + 1] == '\n')
            ++rowEnd;
        at = rowEnd + 1;
        ++line;
    }
}
