/*
 * Pins down how text becomes a number when the typed decimal separator and the system's may
 * differ. A table pairs a text and a system separator with the expected outcome as one string,
 * either the number or the error's class and message, so successes and failures go through the
 * same comparison. For each row the loop puts the system separator in place, converts, and then
 * checks that the global DecimalSeparator still holds it.
 */
#include "calc/number_parsing.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/conversion_outcome.h"
#include "testsupport/scoped_decimal_separator.h"

namespace {

// Quotes the text as typed: the message for "1.234,5" is the same whether the system uses a point
// or a comma.
std::string NotAFloat(const std::string& text)
{
    return "EConvertError: '" + text + "' is not a valid floating point value";
}

const std::string Overflow = "FloatingPointOverflow: Floating point overflow";

struct Row {
    std::string text;
    char systemSeparator;
    std::string outcome;
    const char* why;
};

// Every row also checks that the separator is the system's again afterwards,
// whichever attempt succeeded or failed.
TEST(StringToFloat, ReadsEitherSeparatorAndRestoresTheSystemOne)
{
    // Outcomes are written with a point whatever the system separator is: "1,81" under ',' is
    // expected as "1.81".
    const Row rows[] = {
        {"1,81", '.', "1.81", "comma typed on a point system: second attempt"},
        {"1.81", ',', "1.81", "start-up default on a comma system: second attempt"},
        {"1.81", '.', "1.81", "first attempt"},
        {"1,81", ',', "1.81", "first attempt on a comma system"},
        {"abc", '.', NotAFloat("abc"), "both attempts fail"},
        {"abc", ',', NotAFloat("abc"), "both attempts fail"},
        {"", '.', NotAFloat(""), "empty field: nothing between the apostrophes"},
        {"", ',', NotAFloat(""), "empty field: nothing between the apostrophes"},
        {"1.234,5", '.', NotAFloat("1.234,5"), "no thousands separator in either notation"},
        {"1.234,5", ',', NotAFloat("1.234,5"), "no thousands separator in either notation"},
        {"  1.81  ", '.', "1.81", "between blanks"},
        {"  1,81  ", '.', "1.81", "between blanks, second attempt"},
        {"+1.81", '.', "1.81", "explicit plus sign"},
        {"1.81e1", '.', "18.1", "exponent"},
        {"181E-2", '.', "1.81", "upper-case exponent with sign"},
        {"-0,5", '.', "-0.5", "negative, second attempt"},
        {"1e400", '.', Overflow, "overflow passes straight on"},
        {"1e400", ',', Overflow, "overflow passes straight on"},
        {"1.5e400", '.', Overflow, "overflow is not retried: under a comma this text is not a number"},
        {"1,5e400", '.', Overflow, "overflow in the second attempt passes on too"},
        {"1,81", '/', "1.81", "an unusual system separator: the second attempt uses a comma"},
        {"1.81", '/', NotAFloat("1.81"), "an unusual system separator: never a point"},
        {"1/81", '/', "1.81", "an unusual system separator: the first attempt uses it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("text '" + row.text + "' on a '" + row.systemSeparator + "' system: " + row.why);
        const ScopedDecimalSeparator system(row.systemSeparator);
        EXPECT_EQ(ConversionOutcome(StringToFloat, row.text), row.outcome);
        // Has to run while the scoped separator is alive, since it compares with this row's
        // separator, not the one in force outside the loop.
        EXPECT_EQ(DecimalSeparator, row.systemSeparator);
    }
}

}  // namespace
