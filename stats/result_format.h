#pragma once

#include <string>

// The texts of the t-test's results: as shown (and copied as shown), and at
// full precision for scripts. Each rounds half to even from the double's exact
// value, writes the given decimal separator (full precision: always a point)
// and no thousands separators, so that a spreadsheet reads a finite result as
// a number.

// What a shown text stands for.
enum class ShownAs {
    Number,
    Infinite,    // the open side of a one-sided interval: "∞" or "-∞"
    BelowLimit,  // a p below 1e-300: "< 1e-300"
    NotANumber,  // a value that a double cannot hold (inf or NaN where no infinity belongs)
};

struct ShownNumber {
    std::string text;
    ShownAs as = ShownAs::Number;

    friend bool operator==(const ShownNumber&, const ShownNumber&) = default;
};

// t to 4 decimals.
ShownNumber FormatT(double t, char decimalSeparator);
// DF to 3 decimals, a whole DF as a whole number.
ShownNumber FormatDF(double DF, char decimalSeparator);
// p to 4 significant digits (E notation below 1e-4); below 1e-300, "< 1e-300".
ShownNumber FormatP(double p, char decimalSeparator);
// Means, SDs, SEs, differences, confidence limits: 5 significant digits;
// infinite limits as "-∞" and "∞".
ShownNumber FormatFigure(double value, char decimalSeparator);
// d, g and their limits to 3 decimals; infinite limits as "-∞" and "∞".
ShownNumber FormatEffectSize(double value, char decimalSeparator);
// n as a whole number.
ShownNumber FormatCount(double n);

// `decimals` decimals, as t is shown: E notation from 1e15 on, with one
// significant digit more than the decimals.
ShownNumber FormatDecimals(double value, int decimals, char decimalSeparator);
// `digits` significant digits, as the figures are shown: fixed from 1e-5 up to
// 1e15, E notation beyond.
ShownNumber FormatDigits(double value, int digits, char decimalSeparator);
// A figure that comes near `whole` but stays short of it, as a power stays
// short of 1 (or 100 %), at `decimals` decimals; where these would round it
// up to `whole`, at one decimal more, and where that would too, as
// "> 0.9999999" or "> 99.99".
ShownNumber FormatShortOf(double value, double whole, int decimals, char decimalSeparator);
// A Bayes factor from its natural log: `digits` significant digits, fixed
// from 1e-6 up to 1e6, E notation beyond, also where a double cannot hold
// the factor (1.23457e5206981).
ShownNumber FormatBayesFactor(double logValue, int digits, char decimalSeparator);
// The same at full precision: 17 significant digits with a point, E notation
// outside 1e-5 <= factor < 1e15, as FormatFullPrecision writes a double.
std::string FormatBayesFactorFullPrecision(double logValue);

// 17 significant digits with a point, E notation outside 1e-5 <= |value| < 1e15,
// trailing zeros dropped; "Inf", "-Inf" and "NaN", which R and Python read.
std::string FormatFullPrecision(double value);
