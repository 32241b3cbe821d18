#include "calc/table_pc.h"

#include "calc/number_parsing.h"

namespace {

const DecimalNumber kHundred = DecimalConstant("100");
const DecimalNumber kFifty = DecimalConstant("50");

}  // namespace

TablePc ReadTablePc(std::string_view text)
{
    const std::optional<DecimalNumber> pc = StringToDecimal(text);
    if (!pc)
        return {};
    return TablePcOf(Normalised(*pc));
}

TablePc TablePcOf(const DecimalNumber& pc)
{
    TablePc read;
    read.status = TablePcStatus::OutOfRange;
    read.pc = pc;
    if (Compare(pc, {}) <= 0 || Compare(pc, kHundred) >= 0)
        return read;
    // From 50 up Pc's leading digit is its tens, so 100 - Pc spans only the
    // places that Pc was written with.
    read.side = Compare(pc, kFifty) >= 0 ? TailSide::Upper : TailSide::Lower;
    read.tail = Shifted(read.side == TailSide::Upper ? Difference(kHundred, pc) : pc, -2);
    read.tailValue = NearestLongDouble(read.tail);
    read.status = NearestDouble(read.tail) == 0 ? TablePcStatus::TailBeyondDouble : TablePcStatus::Read;
    return read;
}
