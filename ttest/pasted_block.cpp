/*
 * Takes a pasted text apart into lines and, where asked, into two columns. ReadPastedBlock chooses
 * one separator for the whole block and splits it only if every line that is not empty gives two
 * cells; otherwise the lines go whole into `first`. The helpers hand round views into the caller's
 * text, and strings are made only for the block returned.
 */
#include "ttest/pasted_block.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// An empty line between others is kept, so that the values below it keep their places: "a\n\nb"
// gives three lines.
std::vector<QStringView> Lines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        const QChar c = text[at];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.push_back(text.sliced(start, at - start));
        // A carriage return with its line feed is one ending; without this step each such pair
        // would add an empty line.
        if (c == QLatin1Char('\r') && at + 1 < size && text[at + 1] == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    if (start < size)
        lines.push_back(text.sliced(start));
    return lines;
}

// The two cells of `line` parted by the one `separator` in it, as they stand.
std::optional<std::pair<QStringView, QStringView>> SplitAtOne(QStringView line, QChar separator)
{
    const qsizetype at = line.indexOf(separator);
    // A second separator means three cells or more, which is no pair.
    if (at < 0 || line.indexOf(separator, at + 1) >= 0)
        return std::nullopt;
    return std::pair{line.first(at), line.sliced(at + 1)};
}

// Two words between blanks.
std::optional<std::pair<QStringView, QStringView>> SplitAtBlanks(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    qsizetype gap = 0;
    while (gap < trimmed.size() && !trimmed[gap].isSpace())
        ++gap;
    qsizetype second = gap;
    while (second < trimmed.size() && trimmed[second].isSpace())
        ++second;
    // No gap means one word or none; a blank after the second word starts means a third. For "1.5
    // 2" the gap is at 3 and the second word at 5.
    if (gap == trimmed.size() || std::any_of(trimmed.begin() + second, trimmed.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    return std::pair{trimmed.first(gap), trimmed.sliced(second)};
}

bool Contains(const std::vector<QStringView>& lines, QChar c)
{
    return std::any_of(lines.begin(), lines.end(), [c](QStringView line) { return line.contains(c); });
}

std::optional<std::pair<QStringView, QStringView>> SplitCells(QStringView line, std::optional<QChar> separator)
{
    return separator ? SplitAtOne(line, *separator) : SplitAtBlanks(line);
}

}  // namespace

PastedBlock ReadPastedBlock(QStringView text, bool twoColumnsTaken)
{
    const std::vector<QStringView> lines = Lines(text);
    PastedBlock block;
    if (twoColumnsTaken && lines.size() >= 2) {
        // Chosen once for all lines: a single tab anywhere makes every line that is not empty need
        // exactly one tab, even where others hold ";".
        std::optional<QChar> separator;
        if (Contains(lines, QLatin1Char('\t')))
            separator = QLatin1Char('\t');
        else if (Contains(lines, QLatin1Char(';')))
            separator = QLatin1Char(';');
        block.twoColumns = std::all_of(lines.begin(), lines.end(), [&](QStringView line) {
            return line.isEmpty() || SplitCells(line, separator).has_value();
        });
        if (block.twoColumns) {
            block.first.reserve(lines.size());
            block.second.reserve(lines.size());
            for (const QStringView line : lines) {
                // Only an empty line has no cells here; it gives an empty cell to both columns, so
                // that the rows stay side by side.
                const auto cells = SplitCells(line, separator);
                block.first.push_back(cells ? cells->first.toString() : QString());
                block.second.push_back(cells ? cells->second.toString() : QString());
            }
            return block;
        }
    }
    block.first.reserve(lines.size());
    for (const QStringView line : lines)
        block.first.push_back(line.toString());
    return block;
}
