#include "calc/table_pc.h"

#include "calc/number_parsing.h"

TablePc ReadTablePc(std::string_view text)
{
    const std::optional<DecimalNumber> pc = StringToDecimal(text);
    if (!pc)
        return {};
    return TablePcOf(Normalised(*pc));
}

TablePc TablePcOf(const DecimalNumber& pc)
{
    const DecimalNumber hundred = DecimalConstant("100");
    TablePc read;
    read.status = TablePcStatus::OutOfRange;
    read.pc = pc;
    if (Compare(pc, {}) <= 0 || Compare(pc, hundred) >= 0)
        return read;
    // From 50 up Pc's leading digit is its tens, so 100 - Pc spans only the
    // places that Pc was written with.
    read.side = Compare(pc, DecimalConstant("50")) >= 0 ? TailSide::Upper : TailSide::Lower;
    read.tail = Shifted(read.side == TailSide::Upper ? Difference(hundred, pc) : pc, -2);
    read.tailValue = NearestLongDouble(read.tail);
    read.status = NearestDouble(read.tail) == 0 ? TablePcStatus::TailBeyondDouble : TablePcStatus::Read;
    return read;
}
