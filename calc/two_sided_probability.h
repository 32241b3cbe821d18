#pragma once

// The two-sided probability A(t|DF) = P(-t < X < t) of Student's t-distribution
// with DF degrees of freedom, by the closed-form series in powers of cos(theta),
// theta = arctan(t / sqrt(DF)).

// The type that carries the running products P and Q of the series' coefficients.
// Double holds them up to DF = 302; the interval command goes up to DF = 2000 and
// needs the range of the 80-bit extended type (long double on x86-64).
enum class ProductPrecision { Double, Extended };

// The largest DF whose products stay finite in the given precision.
constexpr int MaxDFFor(ProductPrecision precision)
{
    return precision == ProductPrecision::Double ? 302 : 3211;
}

// Requires t >= 0. A DF outside 1..MaxDFFor(precision) throws std::domain_error.
// Returns A in [0, 1]; rounding may put it a unit in the last place above 1 for huge t.
double TwoSidedProbability(double t, int DF, ProductPrecision precision = ProductPrecision::Double);
