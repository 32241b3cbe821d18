/*
 * Limits a DF while it is still a double, and formats whole numbers as text.
 */
#include "calc/degrees_of_freedom.h"

#include "calc/number_format.h"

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
