/*
 * Checks how typed text is read as an int or a double, and what is reported when it cannot be.
 * ConversionOutcome runs a conversion and gives its result or its exception as one string, so the
 * tables list successes and failures in the same column. The helpers at the top build the expected
 * error texts. StrToFloat also depends on the global DecimalSeparator, so its rows carry a
 * separator and go through ExpectStrToFloat, while the StrToInt rows need none.
 */
#include "calc/number_parsing.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/conversion_outcome.h"
#include "testsupport/scoped_decimal_separator.h"

namespace {

// The text stands between the quotes exactly as typed, blanks included, so "10 " must come back as
// '10 ' and not trimmed.
std::string NotAnInteger(const std::string& text)
{
    return "EConvertError: '" + text + "' is not a valid integer value";
}

// Differs from NotAnInteger in the kind of number it names, so a conversion that reports the other
// kind fails the comparison.
std::string NotAFloat(const std::string& text)
{
    return "EConvertError: '" + text + "' is not a valid floating point value";
}

// This message does not quote the text, so one constant serves all the overflow rows.
const std::string Overflow = "FloatingPointOverflow: Floating point overflow";

struct IntegerRow {
    std::string text;
    // The number written out, or the exception's name, a colon and its message.
    std::string outcome;
    const char* why;
};

TEST(StrToInt, ReadsDecimalWholeNumbersWithinInt)
{
    // A whole number outside the int range is reported as invalid text, not as an overflow, unlike
    // in StrToFloat. The limits are tested from both sides because they are not symmetric:
    // 2147483648 is refused but -2147483648 is read, so the sign has to be known before the
    // magnitude is judged.
    const IntegerRow rows[] = {
        {"10", "10", "the DF field's usual text"},
        {"   10", "10", "leading blanks are skipped"},
        {"+10", "10", "explicit plus sign"},
        {"-7", "-7", "negative numbers are read; the range check is the caller's"},
        {"0", "0", "zero"},
        {"-0", "0", "negative zero is plain zero"},
        {"007", "7", "leading zeros"},
        {"2147483647", "2147483647", "largest int"},
        {"-2147483648", "-2147483648", "smallest int: its magnitude does not fit in an int"},
        {"", NotAnInteger(""), "empty field"},
        {"   ", NotAnInteger("   "), "blanks only"},
        {"10 ", NotAnInteger("10 "), "trailing blanks are refused"},
        {"1 0", NotAnInteger("1 0"), "blank between digits"},
        {"2147483648", NotAnInteger("2147483648"), "one above the int range"},
        {"-2147483649", NotAnInteger("-2147483649"), "one below the int range"},
        {"99999999999999999999", NotAnInteger("99999999999999999999"), "beyond 64 bits as well"},
        {"10.0", NotAnInteger("10.0"), "a decimal point is not a whole number"},
        {"10,0", NotAnInteger("10,0"), "nor is a decimal comma"},
        {"1e3", NotAnInteger("1e3"), "no exponent"},
        {"abc", NotAnInteger("abc"), "letters"},
        {"0x10", NotAnInteger("0x10"), "decimal notation only"},
        {"$10", NotAnInteger("$10"), "decimal notation only"},
        {"+-1", NotAnInteger("+-1"), "two signs"},
        {"- 1", NotAnInteger("- 1"), "blank after the sign"},
        {"\t10", NotAnInteger("\t10"), "only blanks are skipped, not tabs"},
    };
    for (const IntegerRow& row : rows) {
        // The quotes around the text make leading and trailing blanks visible in a failure.
        SCOPED_TRACE("text '" + row.text + "': " + row.why);
        EXPECT_EQ(ConversionOutcome(StrToInt, row.text), row.outcome);
    }
}

struct FloatRow {
    std::string text;
    char separator;
    // Comparing text rather than doubles tells -0 from 0, which == on doubles does not.
    std::string outcome;
    const char* why;
};

// Shared by the three StrToFloat tables, so accepted, refused and overflowing texts go through the
// same checks.
void ExpectStrToFloat(const FloatRow& row)
{
    SCOPED_TRACE("text '" + row.text + "' under '" + row.separator + "': " + row.why);
    // Has to come before the conversion and to live through the last check, which compares the
    // global with the row's separator.
    const ScopedDecimalSeparator separator(row.separator);
    EXPECT_EQ(ConversionOutcome(StrToFloat, row.text), row.outcome);
    // Runs after failures too, since ConversionOutcome has turned the exception into text by then.
    EXPECT_EQ(DecimalSeparator, row.separator) << "StrToFloat never changes the separator";
}

// Blanks are allowed on both sides here, whereas StrToInt refuses them at the end. Digits may be
// missing before or after the separator, but not on both sides.
TEST(StrToFloat, AcceptsTheNotationUnderTheCurrentSeparator)
{
    // The result is the double nearest to the whole decimal text, with ties to even.
    // 9007199254740993 is 2^53 + 1, halfway between 2^53 and 2^53 + 2, and goes to 2^53. The
    // magnitude follows from digits and exponent together: 1000e305 is 1e308 and still fits, and
    // 400 zeros after the point followed by 1e50 make 1e-351, which is zero. An exponent of -2^64
    // kept in 64 bits would wrap to 0 and turn that row's result into 1.
    const FloatRow rows[] = {
        {"1.81", '.', "1.81", "start-up default"},
        {"1,81", ',', "1.81", "comma system"},
        {"  1.81  ", '.', "1.81", "blanks on both sides"},
        {"+1.81", '.', "1.81", "explicit plus sign"},
        {"-1.81", '.', "-1.81", "start-up lower limit"},
        {"95", '.', "95", "no separator at all"},
        {"1.", '.', "1", "separator without a fraction"},
        {".5", '.', "0.5", "separator without an integer part"},
        {"-,5", ',', "-0.5", "sign before a bare fraction"},
        {"1.81e1", '.', "18.1", "lower-case exponent"},
        {"181E-2", '.', "1.81", "upper-case exponent with sign"},
        {"1e+2", '.', "100", "exponent with plus sign"},
        {"1,5e3", ',', "1500", "comma and exponent"},
        {"1e3", ',', "1000", "no separator needed under a comma either"},
        {"007.50", '.', "7.5", "leading and trailing zeros"},
        {"-0", '.', "-0", "the sign of zero is kept"},
        {"0.1", '.', "0.1", "nearest double to a non-binary fraction"},
        {"9007199254740993", '.', "9007199254740992", "halfway between doubles: ties to even"},
        {"1.00000000000000011102230246251565404236316680908203125", '.', "1",
         "exactly halfway between 1 and the next double: ties to even"},
        {"1.00000000000000011102230246251565404236316680908203126", '.', "1.0000000000000002",
         "a last digit beyond the halfway point rounds up"},
        {"1.7976931348623157e308", '.', "1.7976931348623157e+308", "largest double"},
        {"1000e305", '.', "1e+308", "digits before the point count toward the magnitude"},
        {"0.0001e310", '.', "1e+306", "leading zeros of the fraction count against it"},
        {"1e-400", '.', "0", "underflow is silent"},
        {"-1e-400", '.', "-0", "underflow keeps the sign"},
        {"4.9e-324", '.', "5e-324", "smallest subnormal"},
        {"2e-324", '.', "0", "below half the smallest subnormal"},
        {"1e-99999999999999999999", '.', "0", "an absurdly small exponent underflows"},
        {"0e99999999999999999999", '.', "0", "zero stays zero under any exponent"},
        {"1e-18446744073709551616", '.', "0", "an exponent of -2^64 must not wrap around to 0"},
        {"0." + std::string(400, '0') + "1e50", '.', "0", "leading zeros of the fraction: tiny despite the exponent"},
        {"123456789012345678901234567890", '.', "1.2345678901234568e+29", "more digits than a double holds"},
    };
    for (const FloatRow& row : rows)
        ExpectStrToFloat(row);
}

// The whole text must fit the notation, and thousands separators are no part of it: "1.234,5" is
// refused under a point and under a comma alike.
TEST(StrToFloat, RefusesOtherTextsWithTheTextAsTyped)
{
    // The last row fixes the order of the checks: the notation is judged to the end of the text
    // before the magnitude, so the trailing x gives the conversion error and not the overflow.
    const FloatRow rows[] = {
        {"", '.', NotAFloat(""), "empty field"},
        {"   ", '.', NotAFloat("   "), "blanks only"},
        {"abc", '.', NotAFloat("abc"), "letters"},
        {"1,81", '.', NotAFloat("1,81"), "comma under a point"},
        {"1.81", ',', NotAFloat("1.81"), "point under a comma"},
        {"1.234,5", '.', NotAFloat("1.234,5"), "thousands point, decimal comma"},
        {"1.234,5", ',', NotAFloat("1.234,5"), "thousands point, decimal comma"},
        {"1,234.5", '.', NotAFloat("1,234.5"), "thousands comma, decimal point"},
        {"1.2.3", '.', NotAFloat("1.2.3"), "two separators"},
        {".", '.', NotAFloat("."), "a separator without digits"},
        {"+", '.', NotAFloat("+"), "a sign without digits"},
        {"-.e5", '.', NotAFloat("-.e5"), "no digits before the exponent"},
        {"e5", '.', NotAFloat("e5"), "exponent only"},
        {"1e", '.', NotAFloat("1e"), "exponent without digits"},
        {"1e+", '.', NotAFloat("1e+"), "exponent sign without digits"},
        {"1e5.5", '.', NotAFloat("1e5.5"), "fractional exponent"},
        {"1e 5", '.', NotAFloat("1e 5"), "blank inside the exponent"},
        {"1 2", '.', NotAFloat("1 2"), "blank between digits"},
        {"- 1", '.', NotAFloat("- 1"), "blank after the sign"},
        {"+-1", '.', NotAFloat("+-1"), "two signs"},
        {"\t1.81", '.', NotAFloat("\t1.81"), "only blanks are skipped, not tabs"},
        {"1.81\n", '.', NotAFloat("1.81\n"), "only blanks are skipped, not line ends"},
        {"0x1p3", '.', NotAFloat("0x1p3"), "no hexadecimal"},
        {"inf", '.', NotAFloat("inf"), "no infinity"},
        {"nan", '.', NotAFloat("nan"), "no NaN"},
        {"1.5f", '.', NotAFloat("1.5f"), "no suffix"},
        {"1e99999999999999999999x", '.', NotAFloat("1e99999999999999999999x"),
         "a text is refused even where its exponent alone would overflow"},
    };
    for (const FloatRow& row : rows)
        ExpectStrToFloat(row);
}

// Overflow is an error of its own kind, for text that is well formed but too large. Text that is
// too small raises nothing and becomes zero, as the rows with 1e-400 above show.
TEST(StrToFloat, ReportsOverflowBeyondTheDoubleRange)
{
    // The limit applies after rounding: 1.7976931348623159e308 lies more than half a step above
    // the largest double, 1.7976931348623157e308, so it does not round back to it. The exponent
    // alone does not decide: 10000e305 is 1e309, and a 1 with 309 zeros overflows without an
    // exponent.
    const FloatRow rows[] = {
        {"1e400", '.', Overflow, "the example of an overflowing field"},
        {"-1e400", '.', Overflow, "negative overflow is overflow too"},
        {"1,5e400", ',', Overflow, "under a comma"},
        {"1.7976931348623159e308", '.', Overflow, "rounds beyond the largest double"},
        {"10000e305", '.', Overflow, "digits before the point push it over"},
        {"1e99999999999999999999", '.', Overflow, "an absurd exponent must not wrap around"},
        {"1e18446744073709551616", '.', Overflow, "an exponent of 2^64 must not wrap around to 0"},
        {"1" + std::string(309, '0') + ".5", '.', Overflow, "beyond the range without an exponent"},
    };
    for (const FloatRow& row : rows)
        ExpectStrToFloat(row);
}

}  // namespace
