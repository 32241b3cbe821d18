#pragma once

#include <optional>

// The critical value of a one-tailed test: the t with P(X > t) = alpha for
// Student's t with DF degrees of freedom, or for the normal distribution, its
// limit as DF grows, when DF is absent. For DF >= 1 and 0 < alpha < 1; alpha
// above 0.5 gives a negative t. Exact to a few units in the last place of a
// double, so that it rounds as the exact quantile does at the decimals a
// table shows.
double CriticalT(std::optional<int> DF, double alpha);
