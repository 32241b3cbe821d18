#include "stats/result_format.h"

ShownNumber FormatT(double, char)
{
    return {};
}

ShownNumber FormatDF(double, char)
{
    return {};
}

ShownNumber FormatP(double, char)
{
    return {};
}

ShownNumber FormatFigure(double, char)
{
    return {};
}

ShownNumber FormatEffectSize(double, char)
{
    return {};
}

ShownNumber FormatCount(double)
{
    return {};
}

std::string FormatFullPrecision(double)
{
    return {};
}
