#include "calc/two_sided_probability.h"

#include "calc/rounded_exp.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr long double kPi = 3.14159265358979323851L;
constexpr long double kTwoOverPi = 0.6366197723675813431L;

// Every product and sum is formed in long double and stored as the type the
// series keeps it in: S, w and A as double, P and Q as Product. The power
// cos^k(theta) is taken afresh as Exp(k * Ln(cos theta)), the argument and the
// result each rounded to double (it underflows quietly for large k or t).
// Cos(theta) and Ln(Cos(theta)) are the same in every term, so they are taken
// once, and the exponential by RoundedExp: neither changes a bit of the result.
template <typename Product> double Series(double t, int DF)
{
    const double theta = static_cast<double>(std::atan(t / std::sqrt(static_cast<long double>(DF))));
    const auto twoThetaOverPi = [theta] { return 2 * static_cast<long double>(theta) / kPi; };

    // DF = 1, the Cauchy distribution: A = 2 theta / pi, without the odd series' sin cos part.
    if (DF == 1)
        return static_cast<double>(twoThetaOverPi());

    const long double cosTheta = std::cos(static_cast<long double>(theta));
    const long double lnCos = std::log(cosTheta);
    const auto power = [lnCos](int k) { return RoundedExp(static_cast<double>(k * lnCos)); };

    if (DF % 2 == 0) {
        // sin(theta) * [1 + 1/2 cos^2 + (1*3)/(2*4) cos^4 + ... + (1*3...(DF-3))/(2*4...(DF-2)) cos^(DF-2)]
        double S = static_cast<double>(cosTheta * cosTheta / 2 + 1);
        int i = 1;
        Product P = 1;
        Product Q = 2;
        while (i < DF - 3) {
            i += 2;
            P = static_cast<Product>(i * static_cast<long double>(P));
            Q = static_cast<Product>((i + 1) * static_cast<long double>(Q));
            const double w = power(i + 1);
            S = static_cast<double>(static_cast<long double>(P) * w / Q + S);
        }
        // DF = 2 has no cos^2 term: A = sin(theta).
        if (DF == 2)
            S = static_cast<double>(S - cosTheta * cosTheta / 2);
        return static_cast<double>(std::sin(static_cast<long double>(theta)) * S);
    }

    // DF odd, at least 3: (2/pi) [theta + sin cos (1 + 2/3 cos^2 + (2*4)/(3*5) cos^4 + ... +
    // (2*4...(DF-3))/(3*5...(DF-2)) cos^(DF-3))]
    double S = 1;
    int i = 0;
    Product P = 1;
    Product Q = 1;
    while (i < DF - 3) {
        i += 2;
        P = static_cast<Product>(i * static_cast<long double>(P));
        Q = static_cast<Product>((i + 1) * static_cast<long double>(Q));
        const double w = power(i);
        S = static_cast<double>(static_cast<long double>(P) * w / Q + S);
    }
    const long double factor = cosTheta * kTwoOverPi;
    return static_cast<double>(std::sin(static_cast<long double>(theta)) * factor * S + twoThetaOverPi());
}

}  // namespace

double TwoSidedProbability(double t, int DF, ProductPrecision precision)
{
    if (DF < 1 || DF > MaxDFFor(precision)) {
        throw std::domain_error("TwoSidedProbability: DF out of range for the product precision");
    }
    return precision == ProductPrecision::Double ? Series<double>(t, DF) : Series<long double>(t, DF);
}
