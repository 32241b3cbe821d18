// The README's key table and the manual page's KEYS section name the same
// keys, window by window: a key added to one and not the other fails here.
//
// README.md: the table headed "| Window | Keys | What they do |"; a row with
// an empty Window cell belongs to the window above; the keys are the cell's
// `code` spans. The manual page: under ".SH KEYS", ".SS Window" starts a
// window; the line after each ".TP" names keys in bold (.B, or .BR
// alternating bold and roman).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using KeysByWindow = std::map<std::string, std::set<std::string>>;

std::vector<std::string> Lines(const char* path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> TableCells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream rest(row.substr(1));
    for (std::string cell; std::getline(rest, cell, '|');)
        cells.push_back(Trimmed(cell));
    return cells;
}

// The `code` spans of a table cell.
std::vector<std::string> CodeSpans(const std::string& cell)
{
    std::vector<std::string> spans;
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos)
            break;
        spans.push_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return spans;
}

KeysByWindow ReadmeKeys()
{
    const std::vector<std::string> lines = Lines(README_FILE);
    auto row = std::find(lines.begin(), lines.end(), "| Window | Keys | What they do |");
    KeysByWindow keys;
    if (row == lines.end())
        return keys;
    std::string window;
    for (row += 2; row != lines.end() && row->starts_with('|'); ++row) {
        const std::vector<std::string> cells = TableCells(*row);
        if (cells.size() < 3)
            ADD_FAILURE() << "README.md: a key table row of fewer than three cells: " << *row;
        if (cells.empty())
            continue;
        if (!cells[0].empty())
            window = cells[0];
        std::set<std::string>& windowKeys = keys[window];
        if (cells.size() < 2)
            continue;
        for (const std::string& key : CodeSpans(cells[1]))
            windowKeys.insert(key);
    }
    return keys;
}

// A request's arguments: words, or "quoted words".
std::vector<std::string> RequestArguments(const std::string& line)
{
    std::vector<std::string> arguments;
    std::size_t at = line.find(' ');
    while (at < line.size()) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos)
            break;
        const bool quoted = line[at] == '"';
        const std::size_t start = quoted ? at + 1 : at;
        const std::size_t end = std::min(line.find(quoted ? '"' : ' ', start), line.size());
        arguments.push_back(line.substr(start, end - start));
        at = quoted ? end + 1 : end;
    }
    return arguments;
}

// Troff's minus sign as typed.
std::string Plain(std::string text)
{
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.replace(at, 2, "-");
    return text;
}

// The bold words of a tag line: all of .B's, every other one of .BR's.
std::vector<std::string> BoldKeys(const std::string& tag)
{
    const std::vector<std::string> arguments = RequestArguments(tag);
    std::vector<std::string> keys;
    if (tag.starts_with(".B ")) {
        std::string key;
        for (const std::string& word : arguments)
            key += (key.empty() ? "" : " ") + word;
        keys.push_back(Plain(key));
    } else if (tag.starts_with(".BR ")) {
        for (std::size_t i = 0; i < arguments.size(); i += 2)
            keys.push_back(Plain(arguments[i]));
    } else {
        ADD_FAILURE() << "manual page: a KEYS entry whose tag is not .B or .BR: " << tag;
    }
    return keys;
}

KeysByWindow ManualPageKeys()
{
    const std::vector<std::string> lines = Lines(MANUAL_PAGE_FILE);
    KeysByWindow keys;
    auto line = std::find(lines.begin(), lines.end(), ".SH KEYS");
    if (line == lines.end())
        return keys;
    std::string window;
    for (++line; line != lines.end() && !line->starts_with(".SH "); ++line) {
        if (line->starts_with(".SS ")) {
            window = Trimmed(line->substr(4));
            keys[window];
        } else if (*line == ".TP" && std::next(line) != lines.end()) {
            ++line;
            for (const std::string& key : BoldKeys(*line))
                keys[window].insert(key);
        }
    }
    return keys;
}

std::string Listed(const std::set<std::string>& keys)
{
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ", ") + key;
    return list.empty() ? "none" : list;
}

std::set<std::string> Windows(const KeysByWindow& keys)
{
    std::set<std::string> windows;
    for (const auto& [window, windowKeys] : keys)
        windows.insert(window);
    return windows;
}

std::set<std::string> Without(const std::set<std::string>& all, const std::set<std::string>& less)
{
    std::set<std::string> rest;
    std::set_difference(all.begin(), all.end(), less.begin(), less.end(), std::inserter(rest, rest.end()));
    return rest;
}

TEST(KeyTable, ReadmeAndManualPageNameTheSameKeysWindowByWindow)
{
    const KeysByWindow readme = ReadmeKeys();
    const KeysByWindow manual = ManualPageKeys();
    ASSERT_FALSE(readme.empty()) << "README.md has no table headed | Window | Keys | What they do |";
    ASSERT_FALSE(manual.empty()) << "the manual page has no .SH KEYS with .SS windows and .TP entries";

    EXPECT_EQ(Windows(readme), Windows(manual)) << "README.md's key table has windows " << Listed(Windows(readme))
                                                << "; the manual page's KEYS has " << Listed(Windows(manual));
    for (const auto& [window, manualKeys] : manual) {
        const auto readmeWindow = readme.find(window);
        if (readmeWindow == readme.end())
            continue;
        EXPECT_EQ(readmeWindow->second, manualKeys)
            << window << ": only in README.md: " << Listed(Without(readmeWindow->second, manualKeys))
            << "; only in the manual page: " << Listed(Without(manualKeys, readmeWindow->second));
    }
}

// Empty windows would pass the comparison above and tell a reader nothing.
TEST(KeyTable, EveryWindowHasKeys)
{
    for (const auto& [window, keys] : ReadmeKeys())
        EXPECT_FALSE(keys.empty()) << "README.md's key table: " << window << " has no `key`";
    for (const auto& [window, keys] : ManualPageKeys())
        EXPECT_FALSE(keys.empty()) << "manual page KEYS: " << window << " has no key";
}

}  // namespace
