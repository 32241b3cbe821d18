#include "stats/data_reader.h"

DataReading ReadData(std::string_view, char, int)
{
    return {};
}

std::optional<ColumnTexts> SplitTwoColumns(std::string_view)
{
    return std::nullopt;
}
