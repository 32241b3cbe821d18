/*
 * Pins down the exact text that the number writers give for a value. Format takes a width and a
 * number of decimals and rounds halves away from zero; the other writers round halves to even and
 * differ in how they choose the decimals. The tests walk through tables of rows, set the row's
 * decimal separator, call the writer and compare whole strings, so padding, signs and trailing
 * zeros count as much as the digits. The separator is global state that the writers read, so it
 * has to be in place before the call.
 */
#include "calc/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "testsupport/scoped_decimal_separator.h"

namespace {

struct Row {
    const char* format;
    // A double written in a row widens to long double without change, so 0.285 stays the double
    // nearest to it, with that double's error.
    long double value;
    char separator;
    std::string text;
    // Goes into the trace alone, to say which rule a failing row stands for.
    const char* why;
};

void ExpectFormatted(const Row& row)
{
    // The rows of a table fail at the same source line, so the trace has to name the row.
    SCOPED_TRACE(std::string(row.format) + " under '" + row.separator + "': " + row.why);
    // The object needs a name: a temporary would already be gone when Format runs in the next
    // statement.
    const ScopedDecimalSeparator separator(row.separator);
    EXPECT_EQ(Format(row.format, row.value), row.text);
}

TEST(Format, WritesResultsAsTheFieldsShowThem)
{
    // The width is a minimum and counts the sign and the separator: 5.02 becomes "5.0", three
    // characters, and gets one blank under a width of 4, while "100.0" has five and stays whole.
    const Row rows[] = {
        {"%4.1f", 94.98, '.', "95.0", "T-to-Pc result at DF 10, T 1.81"},
        {"%4.1f", 94.98, ',', "95,0", "the same on a comma system"},
        {"%4.1f", 5.02, '.', " 5.0", "shorter than the width: leading blank"},
        {"%4.1f", 100.0, '.', "100.0", "longer than the width: not cut"},
        {"%4.2f", -1.82, '.', "-1.82", "Pc-to-T result at DF 10, Pc 5"},
        {"%4.2f", 1.82, ',', "1,82", "Pc-to-T result on a comma system"},
        {"%4.2f", 1250002.5, '.', "1250002.50", "search ran out: no thousands separators"},
        {"%4.2f", -1250002.5, '.', "-1250002.50", "search ran out downwards"},
        {"%4.2f", 95.0, '.', "95.00", "Pc field tidied on leaving it"},
        {"%4.2f", 95.0, ',', "95,00", "Pc field tidied on a comma system"},
        {"%4.2f", 150.0, '.', "150.00", "Pc above 100 is tidied all the same"},
        {"%5.2f", 0.95, '.', " 0.95", "cumulative graph's probability caption"},
        {"%5.3f", 0.9, '.', "0.900", "density graph's interval caption"},
        {"%4.1f", -4.0, '.', "-4.0", "axis label"},
        {"%4.2f", 0.0, '.', "0.00", "zero"},
        {"%6.2f", 1.82, '.', "  1.82", "two blanks of padding"},
        {"%0.2f", 1.82, '.', "1.82", "no minimum width"},
        {"%10.3f", -1.5, '.', "    -1.500", "the minus sign counts toward the width"},
        {"%4.0f", 95.5, '.', "  96", "no decimals: no separator"},
    };
    for (const Row& row : rows)
        ExpectFormatted(row);
}

// The sign is decided after rounding, by the digits that are left. At two decimals -0.00001 leaves
// only zeros and loses its minus, while -0.005 becomes 0.01 and keeps it.
TEST(Format, WritesZeroWithoutMinusSign)
{
    const Row rows[] = {
        {"%4.2f", -0.00001, '.', "0.00", "search stopping at T = -0.00001"},
        {"%4.1f", -1e-20, '.', " 0.0", "narrow interval whose difference came out negative"},
        {"%4.2f", -0.0, '.', "0.00", "negative zero"},
        {"%4.1f", -0.04, '.', " 0.0", "rounds down to zero at the last decimal"},
        {"%1.0f", -0.4, '.', "0", "rounds down to zero without decimals"},
        {"%4.2f", -0.005, '.', "-0.01", "rounds away from zero: the sign stays"},
    };
    for (const Row& row : rows)
        ExpectFormatted(row);
}

// Rounding has two stages: the value is first brought to 18 significant digits, and the half is
// then judged on those. The double nearest 0.285 reads 0.284999999999999976 there, which is below
// the half, so two decimals give 0.28 and not 0.29.
TEST(Format, RoundsHalfAwayFromZeroOnEighteenDigits)
{
    // The 18 digits also limit what is written. At 20 decimals 0.1 shows 0.100000000000000006 and
    // then two zeros; 1e300 shows its first 18 digits and then 283 zeros, 301 digits before the
    // point. The row with 0x1p-55L adds 2.8e-17 to 1, which a double cannot hold next to 1, so it
    // fails if the value passes through a double on the way.
    const Row rows[] = {
        {"%4.2f", 95.125, '.', "95.13", "an exact half rounds up, not to even"},
        {"%4.2f", -95.125, '.', "-95.13", "and away from zero when negative"},
        {"%1.0f", 0.5, '.', "1", "half without decimals"},
        {"%1.0f", 2.5, '.', "3", "half to the odd neighbour, not to even"},
        {"%1.0f", -0.5, '.', "-1", "negative half"},
        {"%4.2f", 0.125L - 0x1p-70L, '.', "0.13", "below the half only after the 18th digit: judged as the half"},
        {"%4.2f", 0.285, '.', "0.28", "the double nearest 0.285 lies below the half within 18 digits"},
        {"%4.2f", 1.005, '.', "1.00", "likewise for 1.005"},
        {"%4.1f", 0.05, '.', " 0.1", "the first dropped digit is the leading one"},
        {"%4.1f", 0.0095, '.', " 0.0", "every digit lies beyond the one after the last decimal"},
        {"%4.2f", 9.996, '.', "10.00", "the carry runs through the nines into a new digit"},
        {"%4.1f", 99.95, '.', "100.0", "the carry widens the text past the width"},
        {"%4.1f", -99.96, '.', "-100.0", "the same below zero"},
        {"%4.17f", 1.0L + 0x1p-55L, '.', "1.00000000000000003",
         "a long double is judged in its own precision, not as a double"},
        {"%4.20f", 0.1, '.', "0.10000000000000000600", "decimals beyond the 18th digit are zeros"},
        {"%4.2f", 1e300, '.', "100000000000000005" + std::string(283, '0') + ".00",
         "a huge value: 18 digits, then zeros up to the point"},
    };
    for (const Row& row : rows)
        ExpectFormatted(row);
}

TEST(Format, WritesNonFiniteValuesAsTheirNames)
{
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    // The decimals of the format play no part here, but the width does: "inf" has three characters
    // and gets one blank, "-inf" fills the four.
    const Row rows[] = {
        {"%4.1f", infinity, '.', " inf", "padded like any text"},
        {"%4.1f", -infinity, '.', "-inf", "with its sign"},
        {"%4.1f", std::numeric_limits<long double>::quiet_NaN(), '.', " nan", "NaN"},
        {"%4.1f", -std::numeric_limits<long double>::quiet_NaN(), '.', " nan", "NaN, whatever its sign bit"},
    };
    for (const Row& row : rows)
        ExpectFormatted(row);
}

// The accepted form is a percent sign, a width, a point, a number of decimals and a lower-case f,
// with nothing before, between or after. The width must be written even when none is wanted, as
// "%0.2f" does above, and a number too large to hold is refused rather than cut.
TEST(Format, RefusesFormatsOtherThanFixedWidthAndDecimals)
{
    const char* const formats[] = {
        "",       "%",      "%f",      "%4f",    "%.2f",
        "%4.f",   "%4.2",   "4.2f",    "%4.2e",  "%4.2F",
        "%4.2fx", "x%4.2f", "%-4.2f",  "%+4.2f", "% 4.2f",
        "%4.-2f", "%4..2f", "%4.2.1f", "%4,2f",  "%99999999999999999999.2f",
    };
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        // The value is an ordinary 1.0, so the format alone can be the cause of the exception.
        EXPECT_THROW(Format(format, 1.0), std::invalid_argument);
    }
}

// The trace's readout: enough digits that a value is never shown as a bound
// it does not reach, rounded half to even. Ties are binary-exact values.
struct SignificantRow {
    // One value goes through both functions, so that a row shows where they part:
    // FormatSignificant counts digits from the value's own leading digit, FormatProbabilityPercent
    // from that of the distance to 0 or 100, whichever is smaller.
    long double value;
    char separator;
    std::string significant;  // FormatSignificant(value, 3)
    std::string percent;      // FormatProbabilityPercent(value)
    const char* why;
};

TEST(FormatSignificant, ShowsThreeDigitsOfTheNearerEnd)
{
    // For 99.8740834 the distance to 100 is 0.1259166, whose three digits end at the third
    // decimal, hence 99.874 against 99.9. For 9.9996 the decimals are fixed before rounding: the
    // leading digit is in the ones place, so two decimals remain, and the carry gives 10.00 rather
    // than 10.0.
    const SignificantRow rows[] = {
        {0.0187241, '.', "0.0187", "0.0187", "density at DF 1, t = 4; a tail of 0.0187 %"},
        {0.000160099, '.', "0.000160", "0.000160", "a trailing zero is a significant digit"},
        {99.8740834, '.', "99.9", "99.874", "DF 10, t = 4: the distance to 100 is 0.126"},
        {94.9798853, ',', "95,0", "94,98", "DF 10, t = 1.81 on a comma system"},
        {50, '.', "50.0", "50.0", "t = 0: at least one decimal"},
        {100, '.', "100.0", "100.0", "a certainty, exactly"},
        {0, '.', "0.0", "0.0", "zero has one decimal"},
        {0.125, '.', "0.125", "0.125", "three digits, nothing to round"},
        {12.25, '.', "12.2", "12.2", "a half goes to the even 2"},
        {12.75, '.', "12.8", "12.8", "a half goes to the even 8"},
        {87.25, '.', "87.2", "87.2", "the distance to 100 (12.75) sets the decimals"},
        {0.00399200224, '.', "0.00399", "0.00399", "a tail at DF 300, t = -4"},
        {9.9996, '.', "10.00", "10.00", "the carry adds a digit, never takes one"},
    };
    for (const SignificantRow& row : rows) {
        SCOPED_TRACE(row.why);
        const ScopedDecimalSeparator separator(row.separator);
        EXPECT_EQ(FormatSignificant(row.value, 3), row.significant);
        EXPECT_EQ(FormatProbabilityPercent(row.value), row.percent);
    }
}

// A figure beside a graph: fixed point down to 1e-6, with its exponent below,
// where the tails beyond t = 40 reach 1e-120.
struct FigureRow {
    long double value;
    // Significant digits, not decimals: four of them write 0.0794015 as 0.07940.
    int digits;
    char separator;
    std::string figure;  // FormatFigure(value, digits)
    const char* why;
};

TEST(FormatFigure, WritesTinyFiguresWithTheirExponent)
{
    // The L suffix keeps these literals from being rounded to double first. After a carry the
    // mantissa is brought back to one digit before the separator: 9.9996e-9 rounds to 10.00e-9 at
    // three digits and is written as 1.00e-8, still with three digits.
    const FigureRow rows[] = {
        {0.0794015, 4, '.', "0.07940", "a p-value: four significant digits, the zero kept"},
        {1.2e-6L, 3, '.', "0.00000120", "from 1e-6 on, fixed point"},
        {9.9949e-7L, 3, '.', "9.99e-7", "below it, the exponent"},
        {1.5713e-25L, 4, ',', "1,571e-25", "the separator of the system"},
        {9.9996e-9L, 3, '.', "1.00e-8", "the carry moves the exponent"},
        {1.125e-10L, 3, '.', "1.12e-10", "a half goes to the even 2"},
        {-4.4e-120L, 2, '.', "-4.4e-120", "a sign and a three-digit exponent"},
        {0, 3, '.', "0.0", "zero as FormatSignificant writes it"},
    };
    for (const FigureRow& row : rows) {
        SCOPED_TRACE(row.why);
        const ScopedDecimalSeparator separator(row.separator);
        EXPECT_EQ(FormatFigure(row.value, row.digits), row.figure);
    }
}

// A critical value at a chosen number of decimals, rounded half to even.
struct HalfEvenRow {
    int decimals;
    long double value;
    char separator;
    std::string text;
    const char* why;
};

TEST(FormatHalfEven, RoundsToTheChosenDecimalsHalfToEven)
{
    // An exact 2.1315 would go to the even 2.132, so the expected 2.131 shows that the half is
    // judged on the double's real digits, 2.13149999999999995, and not on the literal as typed.
    const HalfEvenRow rows[] = {
        {2, 1.125, '.', "1.12", "an exact half goes to the even 2, not up as %f does"},
        {2, 1.375, '.', "1.38", "an exact half goes to the even 8"},
        {3, 2.0625, '.', "2.062", "an exact half at the third decimal"},
        {3, 2.1315, '.', "2.131", "the double nearest 2.1315 lies below the half, and 18 digits show it"},
        {6, 636.61924876871961, ',', "636,619249", "DF 1, alpha 0.0005, on a comma system"},
        {3, -0.0004, '.', "0.000", "a negative value rounding to zero carries no sign"},
        {3, -1.8125, '.', "-1.812", "a negative half goes to even by its magnitude"},
        {4, 3.99995, '.', "4.0000", "the carry reaches the whole number"},
    };
    for (const HalfEvenRow& row : rows) {
        SCOPED_TRACE(row.why);
        const ScopedDecimalSeparator separator(row.separator);
        EXPECT_EQ(FormatHalfEven(row.value, row.decimals), row.text);
    }
}

}  // namespace
