#include "calc/t_to_pc.h"

#include "calc/two_sided_probability.h"

TToPcResult TToPc(int DF, double t)
{
    const bool negativeT = t < 0;
    const double absT = negativeT ? -t : t;
    const long double A = TwoSidedProbability(absT, DF);
    // The two tails beyond +-|T| are equal: P(X < T) takes one of them, plus the middle when T >= 0.
    const double Pc = static_cast<double>(negativeT ? (1 - A) * 0.5L : A + (1 - A) * 0.5L);
    return {absT, negativeT, Pc * 100.0L};
}
