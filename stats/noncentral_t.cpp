#include "stats/noncentral_t.h"

#include "stats/root_in_bracket.h"

#include <boost/math/quadrature/gauss.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// With V chi-squared on DF degrees of freedom and Z standard normal,
// T = (Z + delta) / W, W = sqrt(V/DF), so P(T < t) = E[Phi(t·W - delta)]. Over
// y = log W the density of y is proportional to h(y) = exp(-DF/2·(e^{2y} - 1 - 2y)),
// a smooth bump at 0 of width about 1/sqrt(2·DF) that decays like e^{DF·y} to
// the left. Gauss-Legendre panels over the range where h is not negligible,
// split where Phi(t·e^y - delta) steps from 0 to 1, integrate Phi and its
// complement alike, each a sum of positive terms; normalising by their sum
// keeps both tails' digits. Boost's non_central_t throws beyond a
// noncentrality of about 65,536 and slows at large t, which the t-test meets
// with large samples; this stays within about 1e-13 there.

namespace {

using Gauss = boost::math::quadrature::gauss<double, 20>;

// The first pass leaves out h below e^-50 of its peak, and takes Phi(u) as 0
// or 1 beyond |u| = 10 (within 1e-23): enough for tails from 1e-8 up. A
// smaller tail is summed again over a range that reaches its own size.
constexpr double kFirstNegligible = 50;
constexpr double kSmallestNegligible = 740;  // e^-740 is near the smallest double
constexpr double kSmallTail = 1e-8;
constexpr int kMostPanels = 2000;

// e^{2y} - 1 - 2y without the cancellation of its terms near y = 0.
double BumpExponent(double y)
{
    const double x = 2 * y;
    if (std::abs(x) > 0.5)
        return std::expm1(x) - x;
    double term = x * x / 2;
    double sum = term;
    for (int k = 3; k < 30 && std::abs(term) > 1e-18 * sum; ++k) {
        term *= x / k;
        sum += term;
    }
    return sum;
}

// The y at which DF/2·(e^{2y} - 1 - 2y) = negligible on one side, by Newton's
// method on that convex function, started on the same side of the root, so
// that each step moves toward it and stops short of it. The starts lie within
// a factor of about 2 of the root at any DF (the function is about 2y² near 0,
// and about e^{2y} or -2y beyond), so that a few steps reach it; at the bound
// the last step, still outside the root, stands, and the range only widens.
double RangeEnd(double DF, double negligible, bool right)
{
    const double c = 2 * negligible / DF;
    double y = right ? std::min(std::sqrt(c / 2), 0.5 * std::log(3 + c + std::log1p(c)))
                     : (c <= 0.5 ? -std::sqrt(c) : -(c / 2 + 1));
    for (int i = 0; i < 100; ++i) {
        const double step = (BumpExponent(y) - c) / (2 * std::expm1(2 * y));
        y -= step;
        if (std::abs(step) <= 1e-12 * std::abs(y))
            break;
    }
    return y;
}

struct TailSums {
    double lower = 0;
    double upper = 0;
};

// Adds the panel [a, b]'s nodes to both sums.
void AddPanel(double DF, double delta, double t, double a, double b, TailSums& sums)
{
    const double half = (b - a) / 2;
    const double middle = (a + b) / 2;
    for (std::size_t i = 0; i < Gauss::abscissa().size(); ++i) {
        for (const double side : {-1.0, 1.0}) {
            const double y = middle + side * half * Gauss::abscissa()[i];
            const double weight = half * Gauss::weights()[i] * std::exp(-DF / 2 * BumpExponent(y));
            // t·e^y - delta; near y = 0, as t·(e^y - 1) + (t - delta), so that
            // t·e^y does not cancel against a delta close to t.
            const double u = std::abs(y) < 0.5 ? t * std::expm1(y) + (t - delta) : t * std::exp(y) - delta;
            // The smaller of Phi(u) and its complement from erfc, the other by difference.
            const double smaller = 0.5 * std::erfc(std::abs(u) / std::sqrt(2.0));
            sums.lower += weight * (u < 0 ? smaller : 1 - smaller);
            sums.upper += weight * (u < 0 ? 1 - smaller : smaller);
        }
    }
}

// Where a panel that starts at a ends: wider where h only decays
// exponentially; in the step, where t·e^y moves by at most 2.5. Where t·e^a
// is so large (beyond about 1e15) that such a panel would be narrower than a
// few units in a's last place, y cannot place the step more finely: the panel
// takes 8 such units, so that the panels always advance, and the step's
// share of a tail is off by at most h over its few hundred units, about what
// the last bits of t and delta move the tails anyway.
double PanelEnd(double DF, double t, double a, double b, bool inStep)
{
    const double bumpWidth = std::min(1.0, 2 / std::sqrt(DF));
    double next = a + (a < -2 ? std::max(bumpWidth, 4 / DF) : bumpWidth);
    if (inStep)
        next = std::min(next, std::max(a + std::log1p(2.5 / (t * std::exp(a))),
                                       a + 8 * std::numeric_limits<double>::epsilon() * std::abs(a)));
    return std::min(next, b);
}

// The tails at t > 0, leaving out what lies below e^-negligible; NaN if the
// panels would outnumber kMostPanels, which no figures reach (566 at most
// over DF and t from 1e-300 to 1e300, most of them at the smallest DF), so
// that a fault in the panels ends with NaN instead of a loop.
NoncentralTails PositiveTTails(double DF, double delta, double t, double negligible)
{
    const double lowest = RangeEnd(DF, negligible, false);
    const double highest = RangeEnd(DF, negligible, true);
    // Where t·e^y - delta crosses -stepHalfWidth and +stepHalfWidth, if it
    // does: beyond, Phi is within e^-negligible of 0 or 1.
    const double stepHalfWidth = std::sqrt(2 * negligible);
    const double stepStart = delta > stepHalfWidth ? std::log((delta - stepHalfWidth) / t) : -HUGE_VAL;
    const double stepEnd = delta > -stepHalfWidth ? std::log((delta + stepHalfWidth) / t) : -HUGE_VAL;
    std::vector<double> breaks = {lowest, highest};
    for (const double y : {stepStart, stepEnd, -2.0})
        if (y > lowest && y < highest)
            breaks.push_back(y);
    std::sort(breaks.begin(), breaks.end());
    TailSums sums;
    int panels = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double b = breaks[i + 1];
        const bool inStep = breaks[i] >= stepStart && b <= stepEnd;
        for (double a = breaks[i]; a < b; ++panels) {
            if (panels == kMostPanels)
                return {NAN, NAN};
            const double next = PanelEnd(DF, t, a, b, inStep);
            AddPanel(DF, delta, t, a, next, sums);
            a = next;
        }
    }
    const double total = sums.lower + sums.upper;
    return {sums.lower / total, sums.upper / total};
}

NoncentralTails PositiveTTails(double DF, double delta, double t)
{
    const NoncentralTails tails = PositiveTTails(DF, delta, t, kFirstNegligible);
    const double smaller = std::min(tails.lower, tails.upper);
    if (smaller >= kSmallTail)
        return tails;
    const double negligible = smaller > 0 ? std::min(kSmallestNegligible, 40 - std::log(smaller)) : kSmallestNegligible;
    return PositiveTTails(DF, delta, t, negligible);
}

NoncentralTails NormalTails(double u)
{
    return {0.5 * std::erfc(-u / std::sqrt(2.0)), 0.5 * std::erfc(u / std::sqrt(2.0))};
}

}  // namespace

NoncentralTails NoncentralTTails(double DF, double delta, double t)
{
    if (!(DF > 0) || std::isnan(delta) || std::isnan(t))
        return {NAN, NAN};
    if (std::isinf(t))
        return t > 0 ? NoncentralTails{1, 0} : NoncentralTails{0, 1};
    if (std::isinf(delta))
        return delta > 0 ? NoncentralTails{0, 1} : NoncentralTails{1, 0};
    if (t == 0 || std::isinf(DF))
        return NormalTails(t - delta);
    if (t < 0) {  // P(T < t) at delta is P(T > -t) at -delta
        const NoncentralTails mirrored = PositiveTTails(DF, -delta, -t);
        return {mirrored.upper, mirrored.lower};
    }
    return PositiveTTails(DF, delta, t);
}

namespace {

// The delta at which the lower (or upper) tail at t equals `tail` <= 0.5,
// solved on the logarithm so that a small tail keeps its digits. The lower
// tail falls and the upper one rises with delta.
double NoncentralityAtSmallTail(double DF, double t, double tail, bool lower)
{
    const auto difference = [&](double delta) {
        const NoncentralTails tails = NoncentralTTails(DF, delta, t);
        const double value = std::max(lower ? tails.lower : tails.upper, std::numeric_limits<double>::min());
        return (std::log(value) - std::log(tail)) * (lower ? 1 : -1);
    };
    // The estimate of delta from t spreads by about sqrt(1 + t²/(2·DF)); at
    // a t beyond about 1e16·spread, the first step is a few units in t's last
    // place, where the root then lies, so that the widening moves at all.
    const double spread = std::hypot(1.0, t / std::sqrt(2 * DF));
    double step = std::max(4 * spread, 8 * std::numeric_limits<double>::epsilon() * std::abs(t));
    double a = lower ? t - step / 4 : t - step;
    double b = lower ? t + step : t + step / 4;
    double fa = difference(a);
    double fb = difference(b);
    // Widen until the root lies between (difference falls with delta).
    for (int i = 0; i < 200 && fa < 0; ++i, step *= 2)
        fa = difference(a -= step);
    for (int i = 0; i < 200 && fb > 0; ++i, step *= 2)
        fb = difference(b += step);
    if (!(fa >= 0 && fb <= 0) || !std::isfinite(a) || !std::isfinite(b))
        return NAN;
    return RootInBracket(difference, a, b, fa, fb, 52, 200);
}

bool ValidTail(double DF, double t, double tail)
{
    return DF > 0 && std::isfinite(t) && tail > 0 && tail < 1;
}

}  // namespace

double NoncentralityAtLowerTail(double DF, double t, double lower)
{
    if (!ValidTail(DF, t, lower))
        return NAN;
    return lower <= 0.5 ? NoncentralityAtSmallTail(DF, t, lower, true)
                        : NoncentralityAtSmallTail(DF, t, 1 - lower, false);
}

double NoncentralityAtUpperTail(double DF, double t, double upper)
{
    if (!ValidTail(DF, t, upper))
        return NAN;
    return upper <= 0.5 ? NoncentralityAtSmallTail(DF, t, upper, false)
                        : NoncentralityAtSmallTail(DF, t, 1 - upper, true);
}
