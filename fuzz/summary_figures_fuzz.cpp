// Summary figures into each t-test and each plan of power and size, over the
// whole range of a double: t up to 1e300 and beyond, n up to 1e300, alpha down
// to 1e-300, and NaN, infinities and subnormals. libFuzzer's -timeout makes a
// computation that does not end within a second a finding. Each gives a
// result or the problems of its figures, never both nor neither. A test's t,
// p and effect size are numbers, p within 0..1 and each interval in order to
// within its ends' last bits. Below a confidence of 1e-6 % the effect's two
// ends are both the delta at which the tail is 0.5 to within what a double
// near 0.5 tells apart, so that their order is left open there. A plan's power lies within 0..1 at a whole n of
// 2 to the limit; solved for n it reaches the power asked for, solved for the
// power it keeps the given d and n.
//
// Input: bytes read in turn (0 once they run out): which computation, its
// choices, then each figure from its own few bytes (see Figures).

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "stats/power.h"
#include "stats/t_test.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    int Next16() { return Next() | Next() << 8; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// 1 to 10 with four digits, times 10^(from..to).
double Scaled(Bytes& bytes, int from, int to)
{
    const double mantissa = 1 + 9 * (bytes.Next16() / 65536.0);
    return mantissa * std::pow(10.0, from + bytes.Next16() % (to - from + 1));
}

// Any double, the bytes as its bits: NaN, infinities, subnormals.
double Raw(Bytes& bytes)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= std::uint64_t{bytes.Next()} << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A figure of either sign from 1e-308 to 1e309 (inf), or any double.
double Figure(Bytes& bytes)
{
    const std::uint8_t form = bytes.Next();
    if (form % 8 == 0)
        return Raw(bytes);
    const double magnitude = Scaled(bytes, -308, 308);
    return form & 0x80 ? -magnitude : magnitude;
}

// A whole n: small, or up to 1e300, or any double.
double WholeN(Bytes& bytes)
{
    switch (bytes.Next() % 4) {
    case 0:
        return bytes.Next();
    case 1:
        return std::floor(Scaled(bytes, 0, 300));
    case 2:
        return Raw(bytes);
    default:
        return 2 + bytes.Next16();
    }
}

// A probability near 0 (down to 1e-300), near 1, ordinary, or any double.
double Probability(Bytes& bytes)
{
    switch (bytes.Next() % 4) {
    case 0:
        return Scaled(bytes, -300, -1);
    case 1:
        return 1 - Scaled(bytes, -17, -1);
    case 2:
        return Raw(bytes);
    default:
        return bytes.Next16() / 65536.0;
    }
}

GroupFigures Group(Bytes& bytes)
{
    GroupFigures group;
    group.n = WholeN(bytes);
    group.mean = Figure(bytes);
    group.spread = Figure(bytes);
    return group;
}

std::string Describe(const GroupFigures& group1, const GroupFigures& group2, const TestOptions& options)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "group 1 n %.17g mean %.17g spread %.17g; group 2 n %.17g mean %.17g spread %.17g; "
                  "alternative %d, confidence %.17g, test value %.17g, spread %d",
                  group1.n, group1.mean, group1.spread, group2.n, group2.mean, group2.spread,
                  static_cast<int>(options.alternative), 100 * ConfidenceLevel(options.confidence), options.testValue,
                  static_cast<int>(options.spread));
    return text;
}

void CheckInterval(const Interval& interval, const char* what, const std::string& input)
{
    Require(!std::isnan(interval.lower) && !std::isnan(interval.upper), what, input);
    const double slack = 4 * DBL_EPSILON * std::max(std::abs(interval.lower), std::abs(interval.upper));
    Require(!(interval.lower > interval.upper + slack), what, input);
}

void CheckTest(const TTest& test, const std::string& input)
{
    Require(std::isfinite(test.t) && std::isfinite(test.DF), "t and DF are numbers", input);
    Require(test.p >= 0 && test.p <= 1, "p lies within 0..1", input);
    CheckInterval(test.CI, "the interval of the estimate is in order", input);
}

void CheckEffects(const EffectSizes& effect, const TestOptions& options, const std::string& input)
{
    Require(std::isfinite(effect.d.value), "d is a number", input);
    if (100 * ConfidenceLevel(options.confidence) < 1e-6)
        return;
    CheckInterval(effect.d.CI, "the interval of d is in order", input);
    // g is undefined at DF 1, and says so.
    if (effect.g.status == EffectStatus::Computed)
        CheckInterval(effect.g.CI, "the interval of g is in order", input);
}

template <class Result> bool Checked(const Outcome<Result>& outcome, const std::string& input)
{
    Require(outcome.result.has_value() != !outcome.problems.empty(), "a result or problems, not both", input);
    return outcome.result.has_value();
}

void RunTest(Bytes& bytes)
{
    const std::uint8_t choices = bytes.Next();
    TestOptions options;
    options.alternative = static_cast<Alternative>(choices % 3);
    options.spread = choices & 0x10 ? Spread::SE : Spread::SD;
    const double alpha = Probability(bytes);
    // The level as a user would type it, in all its digits.
    char level[40];
    std::snprintf(level, sizeof level, "%.17g", choices & 0x20 ? 100 * alpha : 100 * (1 - alpha));
    options.confidence = ReadTablePc(level);
    options.testValue = choices & 0x40 ? Figure(bytes) : 0;
    const GroupFigures group1 = Group(bytes);
    const GroupFigures group2 = Group(bytes);
    const std::string input = Describe(group1, group2, options);
    switch (choices / 3 % 4) {
    case 0:
        if (const auto outcome = OneSampleTest(group1, options); Checked(outcome, input)) {
            CheckTest(outcome.result->test, input);
            CheckEffects(outcome.result->effect, options, input);
        }
        break;
    case 1:
        if (const auto outcome = PairedTest(group1, options); Checked(outcome, input)) {
            CheckTest(outcome.result->test, input);
            CheckEffects(outcome.result->effect, options, input);
        }
        break;
    case 2:
        if (const auto outcome = PairedTestFromCorrelation(group1, group2, Figure(bytes), options);
            Checked(outcome, input)) {
            CheckTest(outcome.result->test, input);
            CheckEffects(outcome.result->effect, options, input);
        }
        break;
    default:
        if (const auto outcome = TwoSampleTest(group1, group2, options); Checked(outcome, input)) {
            CheckTest(outcome.result->welch, input);
            CheckTest(outcome.result->student, input);
            CheckEffects(outcome.result->effect, options, input);
        }
        break;
    }
}

void RunPlan(Bytes& bytes)
{
    const std::uint8_t choices = bytes.Next();
    PlanSettings settings;
    settings.design = static_cast<StudyDesign>(choices % 3);
    settings.alternative = static_cast<Alternative>(choices / 3 % 3);
    settings.alpha = Probability(bytes);
    settings.allocationRatio = choices & 0x80 ? Figure(bytes) : 1;
    const double d = Figure(bytes);
    const double n = WholeN(bytes);
    const double power = Probability(bytes);
    char text[300];
    std::snprintf(text, sizeof text,
                  "design %d, alternative %d, alpha %.17g, ratio %.17g, d %.17g, n %.17g, power %.17g",
                  static_cast<int>(settings.design), static_cast<int>(settings.alternative), settings.alpha,
                  settings.allocationRatio, d, n, power);
    const std::string input = text;
    const int solveFor = choices / 9 % 3;
    const PlanOutcome outcome = solveFor == 0   ? SolveSampleSize(settings, d, power)
                                : solveFor == 1 ? SolvePower(settings, d, n)
                                                : SolveEffectSize(settings, n, power);
    Require(outcome.plan.has_value() != !outcome.problems.empty(), "a plan or problems, not both", input);
    if (!outcome.plan)
        return;
    const StudyPlan& plan = *outcome.plan;
    Require(plan.power >= 0 && plan.power <= 1, "the power lies within 0..1", input);
    Require(plan.n1 >= 2 && plan.n1 <= kMostPerGroup && plan.n1 == std::floor(plan.n1), "n is whole, 2 to the limit",
            input);
    if (solveFor == 0)
        Require(plan.power >= power, "the n found reaches the power", input);
    if (solveFor == 1)
        Require(plan.d == d && plan.n1 == n, "the power keeps d and n", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    if (bytes.Next() % 2 == 0)
        RunTest(bytes);
    else
        RunPlan(bytes);
    return 0;
}
