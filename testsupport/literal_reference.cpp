/*
 * Sums the series for A(t|DF) term by term and steps through t-values with it to find a critical
 * one. LiteralFirstPassAbove only supplies a stop condition; LiteralScan does the stepping and
 * sums the whole series anew at each pass, with products in double. Nothing is kept between calls.
 */
#include "testsupport/literal_reference.h"

#include "calc/search_grid.h"

#include <cmath>

namespace {

// Product is the type P and Q are rounded to after each multiplication; the casts to double
// elsewhere fix the other roundings, so removing one can change the last bits.
template <typename Product> double LiteralSeries(double t, int DF)
{
    const double theta = static_cast<double>(std::atan(t / std::sqrt(static_cast<long double>(DF))));
    const long double pi = 3.14159265358979323851L;
    const long double th = theta;
    if (DF % 2 == 0) {
        double S = static_cast<double>(std::cos(th) * std::cos(th) / 2 + 1);
        int i = 1;
        Product P = 1;
        Product Q = 2;
        while (i < DF - 3) {
            i = i + 2;
            P = static_cast<Product>(i * static_cast<long double>(P));
            Q = static_cast<Product>((i + 1) * static_cast<long double>(Q));
            const double exponent = static_cast<double>((i + 1) * std::log(std::cos(th)));
            const double w = static_cast<double>(std::exp(static_cast<long double>(exponent)));
            S = static_cast<double>(static_cast<long double>(P) * w / Q + S);
        }
        // S started with the cos²/2 term, which DF 2 does not have; taking it off leaves A =
        // sin(theta).
        if (DF == 2)
            S = static_cast<double>(S - std::cos(th) * std::cos(th) / 2);
        return static_cast<double>(std::sin(th) * S);
    }
    if (DF == 1)
        return static_cast<double>(2 * th / pi);
    // DF 3 skips the loop and keeps S = 1; DF 5 adds one term, 2/3 cos².
    double S = 1;
    int i = 0;
    Product P = 1;
    Product Q = 1;
    while (i < DF - 3) {
        i = i + 2;
        P = static_cast<Product>(i * static_cast<long double>(P));
        Q = static_cast<Product>((i + 1) * static_cast<long double>(Q));
        const double exponent = static_cast<double>(i * std::log(std::cos(th)));
        const double w = static_cast<double>(std::exp(static_cast<long double>(exponent)));
        S = static_cast<double>(static_cast<long double>(P) * w / Q + S);
    }
    return static_cast<double>(std::sin(th) * (std::cos(th) * 0.6366197723675813431L) * S + 2 * th / pi);
}

}  // namespace

double LiteralTwoSidedProbability(double t, int DF, ProductPrecision precision)
{
    return precision == ProductPrecision::Double ? LiteralSeries<double>(t, DF) : LiteralSeries<long double>(t, DF);
}

std::optional<int> LiteralScan(int DF, const std::function<bool(int pass, double t, double A)>& stop)
{
    double t = 0;
    for (int i = 1; i <= kSearchPasses; ++i) {
        // The steps grow: t is 0.00001, 0.00003, then 0.00006 after three passes.
        t = static_cast<double>(t + i * 0.00001L);
        if (stop(i, t, LiteralTwoSidedProbability(t, DF)))
            return i;
    }
    return std::nullopt;
}

std::optional<int> LiteralFirstPassAbove(double target, int DF)
{
    return LiteralScan(DF, [target](int, double, double A) { return A > target; });
}
