#pragma once

#include "calc/no_throw_policy.h"

#include <boost/math/tools/toms748_solve.hpp>

#include <cmath>
#include <cstdint>

// Where f, with f(a) = fa and f(b) = fb on either side of 0 and a < b,
// crosses 0, to `bits` bits, by TOMS 748 in at most `iterations` steps; NaN
// when the steps run out first, so that a bracket still wide never passes
// for the root.
template <class F>
double RootInBracket(F f, double a, double b, double fa, double fb, int bits, std::uintmax_t iterations)
{
    boost::math::tools::eps_tolerance<double> tolerance(bits);
    const auto [low, high] = boost::math::tools::toms748_solve(f, a, b, fa, fb, tolerance, iterations, NoThrowPolicy());
    if (!(low == high || tolerance(low, high)))
        return NAN;
    return low + (high - low) / 2;
}
