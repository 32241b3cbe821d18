// A Pc for the table read from its text's own digits: which tail is the
// smaller, that tail exactly, and the texts refused; the exact decimal
// arithmetic and writing behind it; the cells' notation.

#include "calc/decimal_separator.h"
#include "calc/number_format.h"
#include "calc/table_pc.h"
#include "testsupport/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Fixes the point as separator, so expected texts hold even while a test has a comma in force. The
// default of 400 decimals keeps the arithmetic results in fixed notation; callers pass 20 where E
// notation is expected for tiny values.
std::string Text(const DecimalNumber& number, std::int64_t maxDecimals = 400)
{
    return DecimalText(number, '.', maxDecimals);
}

struct PcRow {
    const char* typed;
    TablePcStatus status;
    TailSide side;
    const char* tail;  // the smaller tail, exactly; for a refused text ""
};

// The upper tail is 1e-330 / 100 = 1e-332, below the smallest positive double. The string lives at
// namespace scope because a row keeps only the pointer from c_str().
const std::string kNines330 = "99." + std::string(330, '9');

TEST(ReadTablePc, TakesTheSmallerTailFromTheTypedDigits)
{
    // The tail is Pc / 100 or (100 - Pc) / 100, whichever is smaller: 99.9999999 leaves 0.0000001,
    // hence 0.000000001. At 50 both are equal and Upper is expected. For OutOfRange and NotANumber
    // the side is a filler that is not compared.
    const PcRow rows[] = {
        {"99.9999999", TablePcStatus::Read, TailSide::Upper, "0.000000001"},
        {"0.000001", TablePcStatus::Read, TailSide::Lower, "0.00000001"},
        {"99.99999999999999", TablePcStatus::Read, TailSide::Upper, "0.0000000000000001"},
        {"97,5", TablePcStatus::Read, TailSide::Upper, "0.025"},
        {"  2.50e0 ", TablePcStatus::Read, TailSide::Lower, "0.025"},
        {"50", TablePcStatus::Read, TailSide::Upper, "0.5"},
        {"49.9", TablePcStatus::Read, TailSide::Lower, "0.499"},
        {"1e-300", TablePcStatus::Read, TailSide::Lower, "1E-302"},
        {"1e-321", TablePcStatus::Read, TailSide::Lower, "1E-323"},
        {"4.9e-324", TablePcStatus::TailBeyondDouble, TailSide::Lower, ""},
        {kNines330.c_str(), TablePcStatus::TailBeyondDouble, TailSide::Upper, ""},
        {"1e-1000000000000", TablePcStatus::TailBeyondDouble, TailSide::Lower, ""},
        {"0", TablePcStatus::OutOfRange, TailSide::Upper, ""},
        {"-1e-5", TablePcStatus::OutOfRange, TailSide::Upper, ""},
        {"100", TablePcStatus::OutOfRange, TailSide::Upper, ""},
        {"1e999", TablePcStatus::OutOfRange, TailSide::Upper, ""},
        {"abc", TablePcStatus::NotANumber, TailSide::Upper, ""},
        {"1.2.3", TablePcStatus::NotANumber, TailSide::Upper, ""},
    };
    for (const PcRow& row : rows) {
        SCOPED_TRACE(row.typed);
        const TablePc pc = ReadTablePc(row.typed);
        EXPECT_EQ(pc.status, row.status);
        if (pc.status == TablePcStatus::Read) {
            EXPECT_EQ(pc.side, row.side);
            EXPECT_EQ(Text(pc.tail, 20), row.tail);
            // The floating value must be the exact decimal tail rounded once; computing 1 - Pc /
            // 100 in floating point would lose digits near 100.
            EXPECT_EQ(pc.tailValue, NearestLongDouble(pc.tail));
            EXPECT_GT(pc.tailValue, 0);
        } else if (pc.status == TablePcStatus::TailBeyondDouble) {
            EXPECT_EQ(pc.side, row.side) << "which end the Pc is too close to";
        }
    }
}

TEST(ReadTablePc, ReadsUnderEitherSeparator)
{
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(Text(ReadTablePc("97,5").tail), "0.025");
    EXPECT_EQ(Text(ReadTablePc("97.5").tail), "0.025");
    // Both readings, the one matching the system separator and the other, must leave the global as
    // it was.
    EXPECT_EQ(DecimalSeparator, ',');
}

struct ArithmeticRow {
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
};

TEST(DecimalNumber, AddsAndSubtractsEveryDigit)
{
    // The difference is a - b with its sign. The second row's sum needs 18 significant digits; in
    // double, 1 + 1e-17 would be just 1.
    const ArithmeticRow rows[] = {
        {"100", "99.99999999999999", "199.99999999999999", "0.00000000000001"},
        {"1", "0.00000000000000001", "1.00000000000000001", "0.99999999999999999"},
        {"0.5", "0.5", "1", "0"},
        {"2.5", "7.25", "9.75", "-4.75"},
        {"0", "3", "3", "-3"},
    };
    for (const ArithmeticRow& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " and " + row.b);
        const DecimalNumber a = DecimalConstant(row.a);
        const DecimalNumber b = DecimalConstant(row.b);
        EXPECT_EQ(Text(Sum(a, b)), row.sum);
        EXPECT_EQ(Text(Difference(a, b)), row.difference);
        // Ties the ordering to the subtraction: for 2.5 and 7.25, comparing them must give the
        // same result as comparing -4.75 with {}, which stands for zero. The 0.5 row covers
        // equality.
        EXPECT_EQ(Compare(a, b), Compare(Difference(a, b), {}));
    }
}

TEST(DecimalNumber, WritesFixedUpToItsDecimalsThenInENotation)
{
    EXPECT_EQ(DecimalText(DecimalConstant("0.025"), ',', 20), "0,025");
    // A trailing zero after the separator is dropped, while the zero of the whole number 90 below
    // has to stay.
    EXPECT_EQ(DecimalText(DecimalConstant("97.50"), '.', 20), "97.5");
    EXPECT_EQ(DecimalText(DecimalConstant("90"), '.', 20), "90");
    EXPECT_EQ(DecimalText(Shifted(DecimalConstant("1"), -302), '.', 20), "1E-302");
    EXPECT_EQ(DecimalText(Shifted(DecimalConstant("1.25"), -40), ',', 20), "1,25E-40");
    // Exactly 20 decimals is still within the limit, so this stays fixed; the two values above
    // need more and switch to E notation.
    EXPECT_EQ(DecimalText(Shifted(DecimalConstant("1"), -20), '.', 20), "0.00000000000000000001");
}

TEST(DecimalNumber, NearestDoubleRoundsOnceAndKnowsItsRange)
{
    EXPECT_EQ(NearestDouble(DecimalConstant("0.1")), 0.1);
    // The smallest subnormal is about 4.94e-324, so 4.9e-324 rounds to it, while 2e-324 lies below
    // its half, about 2.47e-324, and goes to 0.
    EXPECT_EQ(NearestDouble(Shifted(DecimalConstant("4.9"), -324)), 4.9e-324);
    EXPECT_EQ(NearestDouble(Shifted(DecimalConstant("2"), -324)), 0) << "below half the smallest subnormal";
    // The largest double is about 1.8e308, so 2e308 is expected as infinity rather than as the
    // largest finite value.
    EXPECT_EQ(NearestDouble(Shifted(DecimalConstant("2"), 308)), HUGE_VAL);
    EXPECT_GT(NearestLongDouble(Shifted(DecimalConstant("2"), -324)), 0) << "a long double's range is wider";
}

struct NotationRow {
    long double value;
    int decimals;
    const char* text;
};

// Fixed where the value has at most 14 significant digits at its decimals,
// so that each shown is right; E notation with the same decimals beyond.
TEST(FormatCriticalValue, ShowsOnlyDigitsADoubleHolds)
{
    // 318309886 has 9 digits: with 3 decimals that makes 12 and stays fixed, with 6 it makes 15
    // and switches. The digits count after rounding: 99999999999.9996 becomes 100000000000.000,
    // which has 15, while 99999999999.9994 stays at 14. A negative value that rounds to zero loses
    // its minus sign.
    const NotationRow rows[] = {
        {318309886.18379067L, 3, "318309886.184"},
        {318309886.18379067L, 6, "3.183099E+8"},
        {-3.1830988618379067e301L, 3, "-3.183E+301"},
        {99999999999.9996L, 3, "1.000E+11"},
        {99999999999.9994L, 3, "99999999999.999"},
        {2.1314495455597757L, 6, "2.131450"},
        {-0.0000001L, 3, "0.000"},
    };
    for (const NotationRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatCriticalValue(row.value, row.decimals), row.text);
    }
    // Set only after the loop, because the rows above expect a point.
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(FormatCriticalValue(-3.1830988618379067e301L, 3), "-3,183E+301");
}

}  // namespace
