#include "calc/critical_t.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <cfloat>
#include <cmath>

#include "calc/no_throw_policy.h"

namespace {

// Boost.Math evaluates a double in long double by default: five times the
// time for digits beyond any that the table shows (in double the quantile
// stays within a few units in the last place).
using Policy = boost::math::policies::normalise<NoThrowPolicy, boost::math::policies::promote_double<false>>::type;

// The t with P(X > t) = tail, the upper tail given as such (the complement),
// so that a small tail keeps its digits instead of being taken from 1 - tail.
template <class Real> Real UpperQuantile(std::optional<int> DF, Real tail)
{
    if (!DF)
        return quantile(complement(boost::math::normal_distribution<Real, Policy>(), tail));
    return quantile(complement(boost::math::students_t_distribution<Real, Policy>(*DF), tail));
}

// The smallest tail computed in double.
constexpr long double kDoubleTails = 1e-4L;

}  // namespace

CriticalTResult CriticalT(std::optional<int> DF, long double tail, TailSide side)
{
    // From a tail of 1e-4 up t stays below 3200, and a double's few units in
    // the last place lie far below the decimals shown. Further out Boost's
    // double evaluation loses digits (at DF 3 near 1e-230 all of them), and a
    // double holds only a few digits of a subnormal tail: long double keeps
    // the quantile exact to about 19 digits there.
    const long double t = tail >= kDoubleTails ? UpperQuantile<double>(DF, static_cast<double>(tail))
                                               : UpperQuantile<long double>(DF, tail);
    if (!(std::fabs(t) <= DBL_MAX))
        return {CriticalTStatus::BeyondDouble};
    return {CriticalTStatus::Value, side == TailSide::Upper ? t : -t};
}
