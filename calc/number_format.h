#pragma once

#include <string>
#include <string_view>

// Fixed-point text of a value for a result field or a graph label.
// `format` is "%W.Df" (W and D decimal digits): D decimals after the current
// DecimalSeparator, at least W characters (blanks in front, never cut), no
// thousands separators. The value is taken in its decimal form to 18
// significant digits and rounded half away from zero at the last decimal; a
// result of zero carries no minus sign. Infinities and NaN are written as
// "inf", "-inf" and "nan". Any other format throws std::invalid_argument.
std::string Format(std::string_view format, long double value);

// `decimals` decimals after the current DecimalSeparator, rounded half to
// even, without padding: FormatHalfEven(2.1315, 3) is "2.132" (taken in its
// 18-digit decimal form, as Format takes it).
std::string FormatHalfEven(long double value, int decimals);

// At least `digits` significant digits and at least one decimal (zero as
// 0.0), rounded half to even, after the current DecimalSeparator, without
// padding: FormatSignificant(0.01874, 3) is "0.0187".
std::string FormatSignificant(long double value, int digits);

// A probability in percent (0..100) with at least three significant digits of
// the nearer of its distances to 0 and 100, so that a small tail never reads
// 0.0 and a near certainty never 100.0: 0.1259 as "0.126", 99.8741 as
// "99.874", 50 as "50.0". Rounded as FormatSignificant.
std::string FormatProbabilityPercent(long double percent);

// A critical value at `decimals` decimals (3 to 6), rounded half to even, where
// a double holds them: with up to kTrustedDigits significant digits in all.
// Beyond, in E notation with `decimals` decimals in its mantissa, so that
// every digit shown is right: 318309886.184 at 3 decimals, 3.183E+12 at 3.
inline constexpr int kTrustedDigits = 14;
std::string FormatCriticalValue(long double value, int decimals);

// `digits` significant digits with a decimal exponent, rounded half to even,
// after the current DecimalSeparator: FormatScientific(1.2345e-120, 3) is
// "1.23e-120". For figures too small to show in fixed point; zero as
// FormatSignificant gives it.
std::string FormatScientific(long double value, int digits);

// `digits` significant digits: as FormatSignificant down to 1e-6 in
// magnitude, as FormatScientific below, where fixed point would run to more
// decimals than a figure beside a graph holds (a tail beyond t = 40 is near 1e-120).
std::string FormatFigure(long double value, int digits);
