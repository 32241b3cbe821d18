#include "calc/critical_t.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace {

// Boost.Math evaluates a double in long double by default: five times the
// time for digits beyond any that the table shows (in double the quantile
// stays within a few units in the last place).
using DoublePolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

}  // namespace

double CriticalT(std::optional<int> DF, double alpha)
{
    // The upper tail is given as such (the complement), so that a small alpha
    // keeps its digits instead of being taken from 1 - alpha.
    if (!DF)
        return quantile(complement(boost::math::normal_distribution<double, DoublePolicy>(), alpha));
    return quantile(complement(boost::math::students_t_distribution<double, DoublePolicy>(*DF), alpha));
}
