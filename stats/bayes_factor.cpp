#include "stats/bayes_factor.h"

#include "calc/no_throw_policy.h"

#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// The Cauchy prior is a scale mixture of normals: delta | g ~ N(0, r²·g), g
// inverse gamma (1/2, 1/2). Given g the t's density has a closed form, so
//   BF10 = ∫ exp(F(u)) du  over u = log g,
//   F(u) = ν/2·log(1 + (1 - c)·a/(1 + c·a)) - log(1 + c·a)/2 - u/2 - e^-u/2 - log(2π)/2,
// with a = N·r²·g and c = ν/(ν + t²): the ratio of the densities under g and
// under the null, written so that nothing cancels or overflows at any t, N or
// g. Truncating delta to one side multiplies the integrand by 2·T(±q) (T
// Student's distribution on ν + 1 DF, q = t·sqrt(a·(ν + 1)/(ν·(1 + a) + t²))):
// delta's normal given g is cut at 0, and the t of a skew normal over a chi is
// a skew t. F varies on a scale of 1 in u, but a large t or ν makes its peaks
// narrow; the integral is split at each peak and scaled by the largest, and
// the double-exponential rules place their nodes densely at the split points.

namespace {

constexpr double kHalfLogTwoPi = 0.918938533204672741780329736406;
constexpr double kHalfLogPi = 0.572364942924700087071713675677;
constexpr double kLogTwo = 0.693147180559945309417232121458;
constexpr double kGridStep = 0.25;
constexpr double kTolerance = 1e-9;  // tanh-sinh's estimate: its error is near the square
constexpr double kNegligible = 45;   // e^-45: 3e-20

// log(1 + e^x) without overflow.
double Softplus(double x)
{
    return x > 0 ? x + std::log1p(std::exp(-x)) : std::log1p(std::exp(x));
}

// The continued fraction of the incomplete beta function I_x(a, b), which
// converges quickly for x below (a + 1)/(a + b + 2): modified Lentz.
double IncompleteBetaFraction(double a, double b, double x)
{
    constexpr double tiny = 1e-300;
    const auto guard = [](double v) { return std::abs(v) < tiny ? tiny : v; };
    double c = 1;
    double d = 1 / guard(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m < 100000; ++m) {
        const double m2 = 2.0 * m;
        double step = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
        d = 1 / guard(1 + step * d);
        c = guard(1 + step / c);
        h *= d * c;
        step = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2));
        d = 1 / guard(1 + step * d);
        c = guard(1 + step / c);
        h *= d * c;
        if (std::abs(d * c - 1) < 1e-16)
            break;
    }
    return h;
}

// log P(T > y), T Student's t on m DF, also where P underflows: there it is
// ½·I_z(m/2, 1/2), z = m/(m + y²), from the continued fraction with its
// prefix in logarithms.
double LogStudentUpper(double m, double y)
{
    // In double throughout: Boost's promotion to long double costs ten times.
    using Fast = boost::math::policies::normalise<NoThrowPolicy, boost::math::policies::promote_double<false>>::type;
    const boost::math::students_t_distribution<double, Fast> student(m);
    if (y <= 0)
        return std::log1p(-boost::math::cdf(boost::math::complement(student, -y)));
    const double upper = boost::math::cdf(boost::math::complement(student, y));
    if (upper > 1e-280)
        return std::log(upper);
    const double a = m / 2;
    const double logZ = -std::log1p(y * y / m);
    const double logOneMinusZ = 2 * std::log(y) - std::log(m + y * y);
    const double logBeta = std::log(boost::math::tgamma_delta_ratio(a, 0.5, NoThrowPolicy())) + kHalfLogPi;
    return a * logZ + 0.5 * logOneMinusZ - logBeta - std::log(a) +
           std::log(IncompleteBetaFraction(a, 0.5, std::exp(logZ))) - kLogTwo;
}

struct LogIntegrand {
    double t = 0;
    double DF = 0;
    double c = 0;          // ν/(ν + t²)
    double oneMinusC = 0;  // t²/(ν + t²)
    double logC = 0;
    double logK = 0;  // log(N·r²)
    Alternative side = Alternative::TwoSided;

    double operator()(double u) const
    {
        const double la = logK + u;
        const double inverseA = std::exp(-la);
        double f = DF / 2 * std::log1p(oneMinusC / (c + inverseA)) - Softplus(logC + la) / 2 - u / 2 -
                   std::exp(-u) / 2 - kHalfLogTwoPi;
        if (side != Alternative::TwoSided) {
            const double q = t * std::sqrt((DF + 1) / (DF + (DF + t * t) * inverseA));
            f += kLogTwo + LogStudentUpper(DF + 1, side == Alternative::Greater ? -q : q);
        }
        return f;
    }
};

// The u of F's peaks: the local maxima of F on a grid that reaches past
// every feature (left of it e^-u/2 dominates, right of it every term is
// settled), each refined between its grid neighbours.
std::vector<double> Peaks(const LogIntegrand& F, double t, double K)
{
    const double left = std::min(-2.0, -0.5 * std::log1p(K + t * t * K)) - 8;
    const double right = std::max(0.0, -(F.logK + F.logC)) + 40;
    const auto count = static_cast<int>((right - left) / kGridStep) + 1;
    std::vector<double> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values[static_cast<std::size_t>(i)] = F(left + i * kGridStep);
    std::vector<double> peaks;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool aboveLeft = i == 0 || values[i] >= values[i - 1];
        const bool aboveRight = i + 1 == values.size() || values[i] > values[i + 1];
        if (!aboveLeft || !aboveRight || !std::isfinite(values[i]))
            continue;
        const double u = left + static_cast<double>(i) * kGridStep;
        const auto found =
            boost::math::tools::brent_find_minima([&F](double v) { return -F(v); }, u - kGridStep, u + kGridStep, 40);
        peaks.push_back(found.first);
    }
    std::sort(peaks.begin(), peaks.end());
    peaks.erase(std::unique(peaks.begin(), peaks.end()), peaks.end());
    return peaks;
}

// Where F has fallen by kNegligible below the peaks' scale, stepping left
// from the first peak by doubling steps: beyond, e^-u/2 dominates F.
double LeftReach(const LogIntegrand& F, double peak, double scale)
{
    double step = 1;
    while (F(peak - step) > scale - kNegligible && step < 1e6)
        step *= 2;
    return peak - step;
}

double LogIntegral(const LogIntegrand& F, const std::vector<double>& peaks)
{
    // Boost's integrate is not const; it guards its own tables' growth.
    static boost::math::quadrature::tanh_sinh<double, NoThrowPolicy> rule;
    double scale = -std::numeric_limits<double>::infinity();
    for (const double u : peaks)
        scale = std::max(scale, F(u));
    const auto scaled = [&](double u) { return std::exp(F(u) - scale); };
    std::vector<double> ends = peaks;
    ends.insert(ends.begin(), LeftReach(F, peaks.front(), scale));
    double sum = 0;
    // Each piece from 0: Boost 1.74's rule misplaces its nodes near a left
    // end that is not near 0 (and asserts so in a debug build).
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double start = ends[i];
        sum += rule.integrate([&](double x) { return scaled(start + x); }, 0.0, ends[i + 1] - start, kTolerance);
    }
    // Right of the last peak F falls like -u: over w = e^-(u - peak) in (0, 1]
    // the integrand tends to a constant.
    const double last = peaks.back();
    sum += rule.integrate([&](double w) { return scaled(last - std::log(w)) / w; }, 0.0, 1.0, kTolerance);
    return scale + std::log(sum);
}

}  // namespace

BayesFactor JzsBayesFactor(double t, double N, double DF, double r, Alternative side)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!std::isfinite(t) || !positive(N) || !positive(DF) || !positive(r))
        return {};
    LogIntegrand F;
    F.t = t;
    F.DF = DF;
    F.c = DF / (DF + t * t);
    F.oneMinusC = t * t / (DF + t * t);
    F.logC = std::log(DF) - std::log(DF + t * t);
    F.logK = std::log(N) + 2 * std::log(r);
    F.side = side;
    const std::vector<double> peaks = Peaks(F, t, N * r * r);
    if (peaks.empty())
        return {BayesFactorStatus::NotComputed};
    BayesFactor factor;
    factor.logValue = LogIntegral(F, peaks);
    if (!std::isfinite(factor.logValue))
        return {BayesFactorStatus::NotComputed};
    const bool held = factor.logValue > std::log(std::numeric_limits<double>::min()) &&
                      factor.logValue < std::log(std::numeric_limits<double>::max());
    factor.status = held ? BayesFactorStatus::Value : BayesFactorStatus::BeyondDouble;
    if (held)
        factor.value = std::exp(factor.logValue);
    return factor;
}
