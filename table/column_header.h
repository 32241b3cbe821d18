#pragma once

#include <QStringList>

#include "calc/table_pc.h"

// The four names of a column, one a line, in a printed table's short words so
// that the twelve columns fit a common screen's width: the one-tailed upper
// alpha ("1-tail"), the two-tailed one, 2 alpha ("2-tail"), the confidence
// level 1 - 2 alpha ("conf.") and Pc = 100 (1 - alpha), the main window's own
// term. Each is worked out from the digits of the column's Pc, exactly, and
// written with the current DecimalSeparator. Below a Pc of 50 (alpha above
// 0.5) there is no two-tailed test nor confidence level: those lines hold a
// dash.
QStringList ColumnHeaderLines(const TablePc& pc);
