// Format("%W.Df", value) under a point and under a comma, for any finite
// double or extended value. The text is blanks up to the width, then an
// optional minus, the whole digits (no leading zero but a lone 0), and for D
// above zero the current separator and exactly D digits. It never carries a
// minus without a nonzero digit, and carries one for every negative value
// that does not round to zero. Read back with StrToFloat it is the value
// rounded to D decimals: within half a unit of the last decimal, give or take
// the 18 significant digits at which the rounding is judged and the reading's
// own rounding to double; an exact half goes away from zero. The separator
// stays as it was.
//
// Input: a byte for W (0..24), a byte for D (0..20), a byte whose lowest bit
// asks for an extended value, then the value's bytes (8 or 10, little-endian).

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/decimal_separator.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "fuzz/fuzz_check.h"
#include "testsupport/scoped_decimal_separator.h"

namespace {

struct Request {
    int width = 0;
    int decimals = 0;
    long double value = 0;
};

long double ExtendedFromBytes(const std::uint8_t* bytes)
{
    std::uint8_t canonical[sizeof(long double)] = {};
    std::memcpy(canonical, bytes, 10);
    // The x87 format keeps the leading bit of the significand explicitly; set
    // it as arithmetic would (1 for a normal exponent, 0 for a subnormal), so
    // that no unnormal or pseudo-denormal, which no computation yields, is read.
    const bool exponentZero = canonical[8] == 0 && (canonical[9] & 0x7F) == 0;
    canonical[7] = exponentZero ? canonical[7] & 0x7F : canonical[7] | 0x80;
    long double value = 0;
    std::memcpy(&value, canonical, sizeof value);
    return value;
}

Request Decode(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[13] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    Request request{bytes[0] % 25, bytes[1] % 21, 0};
    if (bytes[2] & 1) {
        request.value = ExtendedFromBytes(bytes + 3);
    } else {
        double value = 0;
        std::memcpy(&value, bytes + 3, sizeof value);
        request.value = value;
    }
    return request;
}

std::string Describe(const Request& request, const std::string& text)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%%%d.%df of %.21Lg", request.width, request.decimals, request.value);
    return std::string(buffer) + " gave \"" + text + "\"";
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text's shape as the comment at the top says; `negative` and
// `nonzeroDigit` report what it shows.
bool WellFormed(const std::string& text, const Request& request, char separator, bool& negative, bool& nonzeroDigit)
{
    const std::size_t blanks = text.find_first_not_of(' ');
    if (blanks == std::string::npos)
        return false;
    const std::size_t coreLength = text.size() - blanks;
    if (blanks != (coreLength < static_cast<std::size_t>(request.width) ? request.width - coreLength : 0))
        return false;
    std::size_t at = blanks;
    negative = text[at] == '-';
    if (negative)
        ++at;
    const std::size_t wholeStart = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    const std::size_t wholeDigits = at - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == '0'))
        return false;
    if (request.decimals > 0) {
        if (at == text.size() || text[at] != separator)
            return false;
        ++at;
        if (text.size() - at != static_cast<std::size_t>(request.decimals) ||
            !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), IsDigit))
            return false;
    } else if (at != text.size()) {
        return false;
    }
    nonzeroDigit = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(wholeStart), text.end(),
                               [](char c) { return c >= '1' && c <= '9'; });
    return true;
}

// Half the larger gap from `read` to its neighbouring doubles: how far a
// correctly rounded reading may lie from the text.
long double ReadingTolerance(double read)
{
    const double magnitude = std::fabs(read);
    const double below = magnitude - std::nextafter(magnitude, 0.0);
    const double above = magnitude == DBL_MAX ? below : std::nextafter(magnitude, INFINITY) - magnitude;
    return std::max<long double>(below, above) / 2;
}

// An exact half at D decimals, for values that are doubles small enough that
// value * 2 * 10^D is exact in extended precision and the 18 significant
// digits hold the value exactly.
bool ExactHalf(const Request& request)
{
    const long double value = request.value;
    if (request.decimals > 3 || std::fabs(value) >= 4294967296.0L || value != static_cast<double>(value))
        return false;
    const long double scaled = value * 2 * std::pow(10.0L, request.decimals);
    return std::trunc(scaled) == scaled && std::fmod(std::fabs(scaled), 2.0L) == 1.0L;
}

void CheckReadBack(const std::string& text, const Request& request, const std::string& input)
{
    const long double value = request.value;
    const double read = StrToFloat(text);
    const long double halfUnit = 0.5L * std::pow(10.0L, -request.decimals) * (1 + 1e-15L);
    const long double eighteenDigits = std::fabs(value) * 1e-17L;
    const long double distance = std::fabs(read - value);
    Require(distance <= halfUnit + eighteenDigits + ReadingTolerance(read),
            "the text reads back as the value rounded to its decimals", input);
    if (ExactHalf(request))
        Require(std::fabs(read) > std::fabs(value), "an exact half rounds away from zero", input);
}

void Check(const Request& request, char separator)
{
    const std::string text =
        Format("%" + std::to_string(request.width) + "." + std::to_string(request.decimals) + "f", request.value);
    const std::string input = Describe(request, text);
    Require(DecimalSeparator == separator, "Format leaves the separator as it was", input);
    bool negative = false;
    bool nonzeroDigit = false;
    Require(WellFormed(text, request, separator, negative, nonzeroDigit), "the text has the fixed-point shape", input);
    Require(!negative || nonzeroDigit, "no negative zero", input);
    Require(negative == (std::signbit(request.value) && nonzeroDigit), "a minus exactly for a negative value", input);
    if (std::fabs(request.value) <= DBL_MAX)
        CheckReadBack(text, request, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Request request = Decode(data, size);
    if (!std::isfinite(request.value))
        return 0;
    for (const char separator : {'.', ','}) {
        const ScopedDecimalSeparator scoped(separator);
        Check(request, separator);
    }
    return 0;
}
