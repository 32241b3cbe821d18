// StrToInt: a text of blanks, a sign and digits within the range of int
// gives the value strtoll gives; anything else the conversion error with the
// text as typed. Such a whole number is a floating-point text as well, read
// to the same value under either separator. No call moves the separator.

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "calc/conversion_errors.h"
#include "calc/decimal_separator.h"
#include "calc/number_parsing.h"
#include "fuzz/fuzz_check.h"
#include "testsupport/conversion_outcome.h"
#include "testsupport/scoped_decimal_separator.h"

namespace {

int ReferenceStrToInt(const std::string& text)
{
    static const std::regex notation(" *[+-]?[0-9]+");
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (!std::regex_match(text, notation) || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char separator = DecimalSeparator;
    const std::string outcome = ConversionOutcome(StrToInt, text);
    Require(DecimalSeparator == separator, "StrToInt leaves the separator alone", text);
    const std::string expected = ConversionOutcome(ReferenceStrToInt, text);
    Require(outcome == expected, ("StrToInt gives " + outcome + ", strtoll " + expected).c_str(), text);

    if (outcome.starts_with("EConvertError"))
        return 0;
    const int value = StrToInt(text);
    for (const char floatSeparator : {'.', ','}) {
        const ScopedDecimalSeparator scoped(floatSeparator);
        Require(StrToFloat(text) == value, "a whole number reads the same as a float", text);
    }
    return 0;
}
