/*
 * Makes random field text from small pickers that all draw on the caller's generator, so its state
 * decides the result. RandomFieldText picks a kind by weight; Number then joins optional pieces,
 * EdgeValue takes a fixed entry, or Repeat strings loose characters together.
 */
#include "random_field_text.h"

#include <array>

namespace {

QString PickOf(std::mt19937_64& random, const auto& choices)
{
    return QString::fromLatin1(choices[static_cast<std::size_t>(Pick(random, static_cast<int>(choices.size())))]);
}

QString Repeat(std::mt19937_64& random, const char* characters, int maxCount)
{
    const QString alphabet = QString::fromLatin1(characters);
    QString text;
    // The + 1 makes maxCount itself possible; a count of 0 gives an empty text, so Number may lack
    // digits.
    for (int count = Pick(random, maxCount + 1); count > 0; --count)
        text += alphabet[Pick(random, static_cast<int>(alphabet.size()))];
    return text;
}

QString Exponent(std::mt19937_64& random)
{
    static constexpr std::array powers = {"0",   "1",   "2",   "3",   "17",  "18",   "300",   "308",
                                          "309", "320", "324", "325", "400", "4932", "99999", "9999999999999999999999"};
    return PickOf(random, std::array{"e", "E"}) + PickOf(random, std::array{"", "+", "-"}) + PickOf(random, powers);
}

QString Number(std::mt19937_64& random)
{
    // The doubled "" leaves half of the numbers unsigned.
    QString text = Repeat(random, " ", 2) + PickOf(random, std::array{"", "", "+", "-"});
    text += Chance(random, 10) ? Repeat(random, "0123456789", 25) : Repeat(random, "0123456789", 4);
    if (Chance(random, 60))
        text += PickOf(random, std::array{".", ","}) + Repeat(random, "0123456789", 4);
    if (Chance(random, 30))
        text += Exponent(random);
    return text + Repeat(random, " ", 2);
}

// The edges of DF (1 to 2000, halves to even), of the limits (strictly
// between -4 and 4), of Pc (0 to 100) and the start-up values.
QString EdgeValue(std::mt19937_64& random)
{
    static constexpr std::array edges = {
        "0",     "1",    "2000",  "2000.5", "2001",   "0.5",   "1.5",    "2.5",        "300",  "301",    "4",
        "-4",    "3.99", "-3.99", "3,999",  "4.0",    "-4e0",  "1.81",   "-1.81",      "1,81", "95",     "100",
        "99.99", "50",   "0.01",  "5",      "1e-400", "1e400", "-1e400", "5000000000", "-0",   "-0.004", "0.0000001"};
    return PickOf(random, edges);
}

}  // namespace

// `count` must be at least 1, or the distribution's bounds would be reversed.
int Pick(std::mt19937_64& random, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

bool Chance(std::mt19937_64& random, int percent)
{
    // Pick gives 0 to 99, so 0 percent never passes and 100 always does.
    return Pick(random, 100) < percent;
}

QString RandomFieldText(std::mt19937_64& random)
{
    // Out of 20: 9 numbers, 5 edge values, 5 slips and 1 empty text.
    const int kind = Pick(random, 20);
    if (kind < 9)
        return Number(random);
    if (kind < 14)
        return EdgeValue(random);
    if (kind < 19)
        return Repeat(random, "0123456789 .,+-eEabxz", 8);
    return QString();
}
