/*
 * Answers tails, density and upper quantile of Student's t through Boost.Math. Each function
 * passes its arguments through Valid first, returns NaN itself where they fail, and otherwise
 * builds a distribution for that one call, so no state is shared. Small upper tails go through
 * complement, which spares a subtraction from 1.
 */
#include "calc/student_t.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace {

namespace policies = boost::math::policies;

// Errors become values (NaN, infinities) instead of exceptions, so that no
// input reaches a caller as a throw.
using NoThrowPolicy = policies::policy<
    policies::domain_error<policies::ignore_error>, policies::pole_error<policies::ignore_error>,
    policies::overflow_error<policies::ignore_error>, policies::underflow_error<policies::ignore_error>,
    policies::evaluation_error<policies::ignore_error>, policies::rounding_error<policies::ignore_error>>;
using StudentT = boost::math::students_t_distribution<double, NoThrowPolicy>;

bool Valid(double DF, double x)
{
    // A NaN DF fails DF > 0 by itself, so only x needs a NaN test. Infinities pass.
    return DF > 0 && !std::isnan(x);
}

}  // namespace

double StudentLowerTail(double DF, double t)
{
    if (!Valid(DF, t))
        return NAN;
    return cdf(StudentT(DF), t);
}

double StudentUpperTail(double DF, double t)
{
    if (!Valid(DF, t))
        return NAN;
    return cdf(complement(StudentT(DF), t));
}

double StudentDensity(double DF, double t)
{
    if (!Valid(DF, t))
        return NAN;
    // The density's limit at both infinities, given here so that pdf sees only a finite t.
    if (std::isinf(t))
        return 0;
    return pdf(StudentT(DF), t);
}

double StudentUpperQuantile(double DF, double alpha)
{
    // 0 and 1 are refused with NaN: their quantiles would lie at the infinities.
    if (!Valid(DF, alpha) || !(alpha > 0 && alpha < 1))
        return NAN;
    // 1 - alpha is exact for alpha from 0.5 up.
    if (alpha > 0.5)
        return quantile(StudentT(DF), 1 - alpha);
    // An alpha of 0.025 is used as it stands; 0.975 has gone above as a lower tail of 0.025.
    return quantile(complement(StudentT(DF), alpha));
}
