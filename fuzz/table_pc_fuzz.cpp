// A Pc typed into the table's field, at any DF of the table and any decimals
// it shows. ReadTablePc never throws; a Pc it reads has its smaller tail in
// (0, 0.5], on the side of 50 where the Pc lies. Every cell of that column is
// a finite t of the tail's sign, or beyond a double's range, which only a
// tail below a double's normal range can give; its text has no "inf" nor
// "nan" and reads back as the t rounded to the digits it shows.
//
// Input: two bytes for the DF (0 the normal row, else 1..2000), a byte for
// the decimals (3..6), then the text.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/degrees_of_freedom.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/table_pc.h"
#include "fuzz/fuzz_check.h"

namespace {

struct Request {
    std::optional<int> DF;
    int decimals = 3;
    std::string text;
};

Request Decode(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[3] = {};
    for (std::size_t i = 0; i < 3 && i < size; ++i)
        bytes[i] = data[i];
    Request request;
    const int row = (bytes[0] | bytes[1] << 8) % (kMaxDF + 1);
    if (row > 0)
        request.DF = row;
    request.decimals = 3 + bytes[2] % 4;
    if (size > 3)
        request.text.assign(reinterpret_cast<const char*>(data) + 3, size - 3);
    return request;
}

std::string Describe(const Request& request, const std::string& cell)
{
    return "Pc \"" + request.text + "\" at DF " + (request.DF ? std::to_string(*request.DF) : "inf") + ", " +
           std::to_string(request.decimals) + " decimals gave \"" + cell + "\"";
}

// Half a unit of the last digit the text shows.
long double HalfUnit(const std::string& text, int decimals)
{
    const std::size_t e = text.find('E');
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return 0.5L * std::pow(10.0L, exponent - decimals);
}

void CheckTail(const TablePc& pc, const Request& request)
{
    const std::string input = Describe(request, "");
    Require(pc.tailValue > 0 && pc.tailValue <= 0.5L, "the smaller tail lies in (0, 0.5]", input);
    Require(NearestDouble(pc.tail) > 0, "a tail read is one a double holds", input);
    const bool fromFifty = Compare(pc.pc, DecimalConstant("50")) >= 0;
    Require((pc.side == TailSide::Upper) == fromFifty, "the upper tail from 50 up, the lower below", input);
}

void CheckCell(const TablePc& pc, const Request& request)
{
    const CriticalTResult result = CriticalT(request.DF, pc.tailValue, pc.side);
    if (result.status == CriticalTStatus::BeyondDouble) {
        Require(pc.tailValue < DBL_MIN, "only a tail below the normal range is beyond a double",
                Describe(request, "beyond"));
        return;
    }
    const std::string cell = FormatCriticalValue(result.t, request.decimals);
    const std::string input = Describe(request, cell);
    Require(std::isfinite(result.t) && std::fabs(result.t) <= DBL_MAX, "a value is a finite double", input);
    Require(pc.side == TailSide::Upper ? result.t >= 0 : result.t <= 0, "the t has the tail's sign", input);
    Require(cell.find_first_of("in") == std::string::npos, "no inf nor nan", input);
    const long double read = StrToFloat(cell);
    const long double slack = std::fabs(result.t) * 1e-17L + std::fabs(read) * DBL_EPSILON;
    Require(std::fabs(read - result.t) <= HalfUnit(cell, request.decimals) + slack,
            "the text is the t rounded to the digits it shows", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Request request = Decode(data, size);
    const TablePc pc = ReadTablePc(request.text);
    if (pc.status != TablePcStatus::Read)
        return 0;
    CheckTail(pc, request);
    CheckCell(pc, request);
    return 0;
}
