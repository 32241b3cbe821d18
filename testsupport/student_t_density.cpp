/*
 * Evaluates the density in closed form, subtracting log-gammas so that large DF does not overflow.
 */
#include "testsupport/student_t_density.h"

#include <cmath>
#include <numbers>

double StudentTDensity(double x, int DF)
{
    const double nu = DF;
    const double norm = std::exp(std::lgamma((nu + 1) / 2) - std::lgamma(nu / 2)) / std::sqrt(nu * std::numbers::pi);
    return norm * std::pow(1 + x * x / nu, -(nu + 1) / 2);
}
