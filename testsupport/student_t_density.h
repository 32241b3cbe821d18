#pragma once

// Student's t density at x for DF degrees of freedom, from the gamma function:
// an oracle independent of the series and of the tables built from it.
double StudentTDensity(double x, int DF);
