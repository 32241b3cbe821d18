#pragma once

#include "calc/calculator_state.h"

// The T-to-Pc command's computation: the cumulative probability Pc = P(X < T) for
// the DF field's value, lowered to 300, and T as read from its field.
// Writes DF (the value used), TValue (|T|) and NegativeT (T < 0; minus zero is
// not negative). Returns Pc * 100, formed in long double, for "%4.1f".
long double TToPcPercent(CalculatorState& state, int fieldDF, double t);
