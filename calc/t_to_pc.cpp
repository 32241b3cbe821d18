#include "calc/t_to_pc.h"

#include "calc/lowered_df.h"
#include "calc/two_sided_probability.h"

long double TToPcPercent(CalculatorState& state, int fieldDF, double t)
{
    state.DF = LoweredDF(fieldDF);
    state.TValue = t;
    state.NegativeT = false;
    if (state.TValue < 0) {
        state.TValue = -state.TValue;
        state.NegativeT = true;
    }
    const long double A = TwoSidedProbability(state.TValue, state.DF);
    // The two tails beyond +-|T| are equal: P(X < T) takes one of them, plus the middle when T >= 0.
    const double Pc = static_cast<double>(state.NegativeT ? (1 - A) * 0.5L : A + (1 - A) * 0.5L);
    return Pc * 100.0L;
}
