#pragma once

#include <string_view>

#include "calc/critical_t.h"
#include "calc/decimal_number.h"

// A Pc for a column of the table of critical values, read from the digits
// of its text rather than from a double, so that 99.9999999 has the upper
// tail 0.0000001 exactly and 0.000001 the lower tail 0.00000001.

enum class TablePcStatus {
    Read,
    NotANumber,       // not a number in StrToFloat's notation, under either separator
    OutOfRange,       // not > 0 and < 100
    TailBeyondDouble  // its smaller tail lies below a double's range: it would be 0
};

struct TablePc {
    TablePcStatus status = TablePcStatus::NotANumber;
    DecimalNumber pc;                 // as read (OutOfRange too)
    TailSide side = TailSide::Upper;  // the smaller tail: the upper from Pc 50 up
    DecimalNumber tail;               // the smaller tail: (100 - Pc) / 100 from 50 up, Pc / 100 below
    long double tailValue = 0;        // the nearest long double to it

    bool operator==(const TablePc&) const = default;
};

TablePc ReadTablePc(std::string_view text);
TablePc TablePcOf(const DecimalNumber& pc);
