#include "stats/noncentral_t.h"

#include <cmath>

NoncentralTails NoncentralTTails(double, double, double)
{
    return {NAN, NAN};
}

double NoncentralityAtLowerTail(double, double, double)
{
    return NAN;
}

double NoncentralityAtUpperTail(double, double, double)
{
    return NAN;
}
