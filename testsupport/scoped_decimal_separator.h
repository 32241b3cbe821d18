#pragma once

#include "calc/decimal_separator.h"

// Sets the process-wide decimal separator for one test step and puts the
// previous one back, so no test leaks its separator into the next.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : saved_(DecimalSeparator) { DecimalSeparator = separator; }
    ~ScopedDecimalSeparator() { DecimalSeparator = saved_; }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char saved_;
};
