#pragma once

// The t-values at which the Pc-to-T search evaluates the series. Pass i adds
// i * 0.00001 to the running value, so pass n lands near 0.000005 * n * (n + 1);
// the step grows with the pass (about 0.006 near t = 1.8, 0.07 near t = 250).

inline constexpr int kSearchPasses = 500000;

// The running value after the given pass (0..kSearchPasses; pass 0 gives 0), as
// accumulated pass by pass: each step formed in long double, each sum rounded to double.
double SearchGridValue(int pass);
