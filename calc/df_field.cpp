#include "calc/df_field.h"

#include <cmath>

#include "calc/number_format.h"

double RoundToWhole(double value)
{
    return std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
}

int ClampDF(double whole)
{
    if (whole < kMinDF)
        return kMinDF;
    if (whole > kMaxDF)
        return kMaxDF;
    return static_cast<int>(whole);
}

std::string WholeNumberText(double whole)
{
    return Format("%1.0f", whole);
}
