#pragma once

#include <QStringList>

// The four names of a column of upper tail alpha, one a line: one-tailed
// alpha, two-tailed 2 alpha, confidence level 1 - 2 alpha and Pc =
// 100 (1 - alpha), the main window's own term; numbers with the current
// DecimalSeparator. Above alpha = 0.5 (a Pc below 50) there is no two-tailed
// test nor confidence level: those lines hold a dash.
QStringList ColumnHeaderLines(double alpha);

// A number rounded to `decimals` decimals, then as short as it can be
// written: 0.025, 99.75, 90. The decimals stop above the last bits of a
// difference such as 100 - 99.9999, which are no digits of the user's.
QString ShortDecimal(double value, int decimals);
