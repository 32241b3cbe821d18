#pragma once

// The T-to-Pc and Pc-to-T commands and the table builder compute with the DF
// field's value lowered to 300, so that the series' products fit in doubles.
inline constexpr int kMaxLoweredDF = 300;

constexpr int LoweredDF(int fieldDF)
{
    return fieldDF > kMaxLoweredDF ? kMaxLoweredDF : fieldDF;
}
