#pragma once

#include <QString>
#include <random>

// A text a user might type into a number field, drawn from `random`: numbers
// in either notation, with signs, blanks and exponents from tiny to huge;
// values on the edges of the calculator's ranges; and slips: letters,
// doubled separators, stray signs, an empty field.
QString RandomFieldText(std::mt19937_64& random);

// A whole number from 0 to count - 1, and a chance in percent.
int Pick(std::mt19937_64& random, int count);
bool Chance(std::mt19937_64& random, int percent);
