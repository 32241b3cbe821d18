#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <functional>

class CriticalValuesModel;

// How the fields are written: as the window shows them, for the clipboard,
// which carries its encoding; or in plain ASCII, for a file that is read
// without an encoding guess: "alpha" for α, "Inf" for ∞, "-" for a dash, and
// an empty field for a cell without a value.
enum class Spelling { AsShown, Ascii };

// Cells of the table as text that a spreadsheet reads as a table: a first
// line of "DF" and the headers of `columns`, then for each of `rows` its DF
// and its cells, fields parted by `separator`, each line ending in a line
// feed. A cell that `included` leaves out stays empty. A field holding the
// separator, a double quote or a line break (a header's four lines) is
// quoted as CSV quotes it: in double quotes, each of its own doubled.
QString DelimitedText(const CriticalValuesModel& model, const QList<int>& rows, const QList<int>& columns,
                      QChar separator, Spelling spelling, const std::function<bool(int row, int column)>& included);

// The whole table as CSV for a spreadsheet of the system's locale, in plain
// ASCII: fields parted by ";" where the decimal separator is a comma, by ","
// elsewhere.
QString TableAsCsv(const CriticalValuesModel& model);
