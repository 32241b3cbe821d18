/*
 * Checks how the result formatters turn doubles into text, both for display and for scripts that
 * read it back. One table pairs a formatter and an input with the text and kind expected, and a
 * single parameterized test runs its rows; counts, full precision and Bayes factors have tests of
 * their own. Display text takes its decimal separator from the caller, while the full-precision
 * functions take none, as their output goes back through a parser. The cases sit mostly at edges:
 * exact halves, carries, the switch to an exponent, zero, infinity and NaN. PrintTo words a
 * mismatch for GoogleTest.
 */
#include "stats/result_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

// Readable in a failure's message.
void PrintTo(const ShownNumber& shown, std::ostream* os)
{
    *os << '"' << shown.text << "\" as " << static_cast<int>(shown.as);
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ShownRow {
    // A plain function pointer, so a formatter that needs more arguments goes in through a lambda
    // without captures, which converts to one.
    ShownNumber (*format)(double, char);
    double value;
    char separator;
    // Rows for a p below the limit, for NaN and for infinities name the kind as well; the others,
    // the "> 99.99" ones included, give the text alone and so expect the default kind.
    ShownNumber shown;
    // Printed on failure, since the test's own name shows only the row's index.
    const char* why;
};

class Shown : public testing::TestWithParam<ShownRow> {};

TEST_P(Shown, AsTheResultsShowThem)
{
    const ShownRow& row = GetParam();
    EXPECT_EQ(row.format(row.value, row.separator), row.shown) << row.why;
}

const ShownRow kShownRows[] = {
    {FormatT, -1.8608134674868943, '.', {"-1.8608"}, "t to 4 decimals"},
    {FormatT, -1.8608134674868943, ',', {"-1,8608"}, "with a comma"},
    {FormatT, 0.03125, '.', {"0.0312"}, "an exact half goes to the even neighbour"},
    {FormatT, 0.09375, '.', {"0.0938"}, "and here up"},
    {FormatT, -0.00004, '.', {"0.0000"}, "a rounded zero has no sign"},
    {FormatT, 67082.039324993687, '.', {"67082.0393"}, "t at n 10^7, d 30"},
    {FormatDF, 18, '.', {"18"}, "a whole DF"},
    {FormatDF, 17.776049915949, '.', {"17.776"}, "Welch's DF to 3 decimals"},
    {FormatDF, 5.0005, '.', {"5.000"}, "5.0005 is 5.000499999... as a double: down"},
    {FormatDF, 2.0005, '.', {"2.001"}, "2.0005 is 2.000500000...2 as a double: up"},
    {FormatDF, 136.87499, ',', {"136,875"}, "with a comma"},
    {FormatP, 0.079387, '.', {"0.07939"}, "4 significant digits"},
    {FormatP, 0.0028328, ',', {"0,002833"}, "with a comma"},
    {FormatP, 1, '.', {"1.000"}, "p of 1"},
    {FormatP, 0.000123456, '.', {"0.0001235"}, "fixed from 1e-4 up"},
    {FormatP, 1.5708e-25, '.', {"1.571e-25"}, "E notation below"},
    {FormatP, 1.5708e-25, ',', {"1,571e-25"}, "E notation with a comma"},
    {FormatP, 1e-300, '.', {"1.000e-300"}, "at the limit"},
    {FormatP, 9.99e-301, '.', {"< 1e-300", ShownAs::BelowLimit}, "below it"},
    {FormatP, 0, '.', {"< 1e-300", ShownAs::BelowLimit}, "an underflow is never shown as 0"},
    {FormatP, NAN, '.', {"NaN", ShownAs::NotANumber}, "no p"},
    {FormatFigure, 20.14458, '.', {"20.145"}, "5 significant digits"},
    {FormatFigure, -3.3654832, ',', {"-3,3655"}, "with a comma"},
    {FormatFigure, 0.2055, '.', {"0.20550"}, "trailing zeros are significant"},
    {FormatFigure, 123456.7, '.', {"123457"}, "no decimals"},
    {FormatFigure, 99999.6, '.', {"100000"}, "a carry into a sixth digit"},
    {FormatFigure, 0, '.', {"0.0000"}, "zero"},
    {FormatFigure, 2.5e-7, '.', {"2.5000e-7"}, "E notation below 1e-5"},
    {FormatFigure, -3e20, '.', {"-3.0000e20"}, "and from 1e15 up"},
    {FormatFigure, -kInf, '.', {"-∞", ShownAs::Infinite}, "an open lower side"},
    {FormatFigure, kInf, ',', {"∞", ShownAs::Infinite}, "an open upper side"},
    {FormatEffectSize, -1.4779, '.', {"-1.478"}, "d to 3 decimals"},
    {FormatEffectSize, 0.0625, '.', {"0.062"}, "an exact half to even"},
    {FormatEffectSize, -0.0004, ',', {"0,000"}, "a rounded zero has no sign"},
    {FormatEffectSize, kInf, '.', {"∞", ShownAs::Infinite}, "an open side"},
    {FormatT, 1.2345678e16, '.', {"1.2346e16"}, "from 1e15 on with an exponent"},
    {[](double value, char separator) { return FormatDecimals(value, 4, separator); },
     3.1830988618379e299,
     ',',
     {"3,1831e299"},
     "a critical t at α 1e-300 and DF 1, not 300 digits"},
    {[](double value, char separator) { return FormatDecimals(value, 6, separator); },
     -2.9814239699997196,
     '.',
     {"-2.981424"},
     "a noncentrality to 6 decimals"},
    {[](double value, char separator) { return FormatDigits(value, 3, separator); },
     0.002,
     '.',
     {"0.00200"},
     "a small d keeps three digits"},
    {[](double value, char separator) { return FormatDigits(value, 3, separator); },
     0.49770534,
     '.',
     {"0.498"},
     "d at n 86 and power 0.9"},
    {[](double value, char separator) { return FormatDigits(value, 3, separator); },
     123.45,
     ',',
     {"123"},
     "no decimals from 100 up"},
    {[](double value, char separator) { return FormatDigits(value, 3, separator); },
     2e-7,
     '.',
     {"2.00e-7"},
     "E notation below 1e-5"},
    {[](double value, char separator) { return FormatDigits(value, 3, separator); },
     1e17,
     '.',
     {"1.00e17"},
     "and from 1e15 up"},
    {[](double value, char separator) { return FormatShortOf(value, 100, 1, separator); },
     90.32287,
     '.',
     {"90.3"},
     "a power in percent to 1 decimal"},
    {[](double value, char separator) { return FormatShortOf(value, 100, 1, separator); },
     99.96,
     ',',
     {"99,96"},
     "one decimal more where one would read 100.0"},
    {[](double value, char separator) { return FormatShortOf(value, 100, 1, separator); },
     99.996,
     '.',
     {"> 99.99"},
     "and beyond, short of 100"},
    {[](double value, char separator) { return FormatShortOf(value, 100, 1, separator); },
     100,
     '.',
     {"> 99.99"},
     "a power that rounded to 1 as a double"},
    {[](double value, char separator) { return FormatShortOf(value, 1, 6, separator); },
     0.9032287,
     '.',
     {"0.903229"},
     "a power to 6 decimals"},
    {[](double value, char separator) { return FormatShortOf(value, 1, 6, separator); },
     0.9999996,
     '.',
     {"0.9999996"},
     "one decimal more near 1"},
    {[](double value, char separator) { return FormatShortOf(value, 1, 6, separator); },
     0.99999996,
     ',',
     {"> 0,9999999"},
     "and beyond, short of 1"},
};

// ValuesIn makes each row a test of its own, so one failing row hides no other; a row added in the
// middle shifts the index of those after it.
INSTANTIATE_TEST_SUITE_P(Rows, Shown, testing::ValuesIn(kShownRows));

TEST(Shown, CountsAsWholeNumbers)
{
    // Ten million must come out in plain digits, with neither an exponent nor grouping.
    EXPECT_EQ(FormatCount(1e7).text, "10000000");
    EXPECT_EQ(FormatCount(10).text, "10");
}

struct FullRow {
    double value;
    std::string text;
};

TEST(FullPrecision, SeventeenDigitsThatScriptsRead)
{
    // Seventeen digits can differ from the literal and still name the same double, as in the first
    // row, where ...943 comes back as ...944. Trailing zeros are dropped and minus zero loses its
    // sign. 0.00001 stays fixed while 1e-6 takes an exponent, and as its double lies just under
    // 1e-6 it reads 9.99...E-7. Upwards the exponent is already there at 1E15.
    const FullRow rows[] = {
        {-1.8608134674868943, "-1.8608134674868944"},
        {0.1, "0.10000000000000001"},
        {18, "18"},
        {0, "0"},
        {-0.0, "0"},
        {1.5708e-25, "1.5708000000000001E-25"},
        {0.375, "0.375"},
        {-0x1p-20, "-9.5367431640625E-7"},
        {1e300, "1.0000000000000001E300"},
        {1e15, "1E15"},
        {123456789012345.67, "123456789012345.67"},
        {0.00001, "0.000010000000000000001"},
        {1e-6, "9.9999999999999995E-7"},
        {kInf, "Inf"},
        {-kInf, "-Inf"},
        {NAN, "NaN"},
    };
    for (const FullRow& row : rows)
        EXPECT_EQ(FormatFullPrecision(row.value), row.text);
}

TEST(FullPrecision, ReadsBackAsTheSameDouble)
{
    // Seventeen significant digits are enough to identify any double; the list includes the
    // smallest subnormal and the largest finite value, where a parser or printer is likeliest to
    // slip.
    for (const double value : {0.1, 1.0 / 3, -2.0 / 7, 6.02214076e23, 4.9406564584124654e-324, 1.7976931348623157e308,
                               17.776049915949, 0.07939}) {
        const std::string text = FormatFullPrecision(value);
        // from_chars leaves its target alone when it fails, and no value in the list is 0, so a
        // failed read can't pass as a match.
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(read, value) << text;
    }
}

}  // namespace

namespace {

// A Bayes factor from its logarithm: six significant digits, fixed from
// 1e-6 up to 1e6, with an exponent beyond, also beyond a double.
TEST(BayesFactorShown, SixDigitsAndAnExponentBeyondAMillionth)
{
    // The argument is the natural logarithm, so a factor far outside a double's range can still be
    // given. 11989466.1358 / ln 10 is about 5206958.984: the whole part is the exponent, and
    // 10^0.984 gives the 9.63. Notation is settled after rounding: 999999.7 becomes 1000000 at six
    // digits and so takes an exponent, and 9.9999999e800 carries into 1.00000e801.
    const struct {
        double logValue;
        const char* shown;
    } rows[] = {
        {std::log(17.25888062), "17.2589"},
        {std::log(0.1008245641), "0.100825"},
        {std::log(0.000001234567), "0.00000123457"},
        {std::log(1.5e-7), "1.50000e-7"},
        {std::log(1234567.0), "1.23457e6"},
        {std::log(999999.7), "1.00000e6"},
        {11989466.1358, "9.63261e5206958"},    // mpmath: exp(11989466.1358)
        {-11989466.1358, "1.03814e-5206959"},  // its reciprocal
        {std::log(9.9999999) + 800 * std::log(10.0), "1.00000e801"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatBayesFactor(row.logValue, 6, '.').text, row.shown) << row.logValue;
    EXPECT_EQ(FormatBayesFactor(std::log(1.27), 3, ',').text, "1,27");
    EXPECT_EQ(FormatBayesFactor(11989466.1358, 3, ',').text, "9,63e5206958");
}

TEST(BayesFactorShown, FullPrecisionBeyondADouble)
{
    // 10^1000.5 = 3.16227766016837933...e1000
    const std::string text = FormatBayesFactorFullPrecision(1000.5 * std::log(10.0));
    // Only eleven digits are compared. The logarithm is near 2303.7, where a double is good to
    // some 2e-13, and that absolute error turns into a relative error of the same size in the
    // factor.
    EXPECT_EQ(text.substr(0, 12), "3.1622776601");
    EXPECT_EQ(text.substr(text.find('E')), "E1000");
    // Within a double's range the trip through the logarithm must leave no stray digits behind.
    EXPECT_EQ(FormatBayesFactorFullPrecision(std::log(0.5)), "0.5");
}

}  // namespace
