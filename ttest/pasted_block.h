#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// What a paste puts into the data boxes: its lines as they stand, or, from
// a block of two columns that a spreadsheet copies, each line's two cells.
struct PastedBlock {
    std::vector<QString> first;
    std::vector<QString> second;  // empty unless the block has two columns
    bool twoColumns = false;
};

// The lines of `text` (ended by a line feed, a carriage return or both; a
// last line ending adds no empty line). With `twoColumnsTaken`, a block of
// two lines or more where every line that is not empty holds exactly two
// cells, parted by one tab, else by one ";", else by blanks, gives two
// columns: a tab with nothing beside it is an empty cell, as a spreadsheet
// copies it. Nothing in a cell is changed.
PastedBlock ReadPastedBlock(QStringView text, bool twoColumnsTaken);
