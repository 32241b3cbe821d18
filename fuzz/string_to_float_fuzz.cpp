// StringToFloat under a point and under a comma: the text is read in the
// current notation, and only if it is not a number there, in the other one
// (a comma becomes a point, anything else a comma); the value is strtod's, or
// the overflow error. The separator is the same afterwards, whatever happened.

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/number_parsing.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_notation.h"
#include "testsupport/conversion_outcome.h"
#include "testsupport/scoped_decimal_separator.h"

namespace {

double ReferenceStringToFloat(const std::string& text, char separator)
{
    try {
        return ReferenceStrToFloat(text, separator);
    } catch (const EConvertError&) {
        return ReferenceStrToFloat(text, separator == ',' ? '.' : ',');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        const ScopedDecimalSeparator scoped(separator);
        const std::string outcome = ConversionOutcome(StringToFloat, text);
        Require(DecimalSeparator == separator, "StringToFloat puts the separator back", text);
        const std::string expected =
            ConversionOutcome([separator](const std::string& t) { return ReferenceStringToFloat(t, separator); }, text);
        Require(outcome == expected, ("StringToFloat gives " + outcome + ", expected " + expected).c_str(), text);
    }
    return 0;
}
