// StrToFloat under a point and under a comma: a text in the notation gives
// the double strtod gives, or the overflow error beyond the double range (so
// never anything but a finite double or that error); any other text gives
// the conversion error with the text as typed. The separator stays as it was.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/number_parsing.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_notation.h"
#include "testsupport/conversion_outcome.h"
#include "testsupport/scoped_decimal_separator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        const ScopedDecimalSeparator scoped(separator);
        const std::string outcome = ConversionOutcome(StrToFloat, text);
        Require(DecimalSeparator == separator, "StrToFloat leaves the separator as it was", text);
        const std::string expected =
            ConversionOutcome([separator](const std::string& t) { return ReferenceStrToFloat(t, separator); }, text);
        Require(outcome == expected, ("StrToFloat gives " + outcome + ", strtod " + expected).c_str(), text);
    }
    return 0;
}
