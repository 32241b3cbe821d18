#pragma once

// e^x as the extended-precision exponential gives it, rounded to double: the
// same bits as static_cast<double>(std::exp(static_cast<long double>(x))), in
// about half the time. The series takes one such power per term.
double RoundedExp(double x);
