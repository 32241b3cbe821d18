// The table of bad figures: each gives its problem at its field, and no result.

#include "stats/data_reader.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Runs the t tests on figures that must be refused, and on a few just inside the limit, and
// compares the exact list of problems each gives. A row holds a function rather than a result, so
// the computation runs inside the parameterized test, under that row's trace. Every row goes
// through ProblemsOf, which also checks that a result is there exactly when no problem is. The
// first rows give summary figures directly; the later "data:" rows go through ReadData first and
// take the outcome out of what the test returns.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ProblemRow {
    const char* what;
    // The lambdas capture nothing: they read kGood and kOptions at namespace scope, or build their
    // own options inside.
    std::function<InputProblems()> problemsOf;
    // Compared as a whole, so one problem too many fails the row as surely as one too few. An
    // empty list marks figures that are accepted, such as Welch's test with a single SD of 0.
    InputProblems expected;
};

// A template because the one-sample, two-sample and paired tests need not share a result type,
// while the problems have one type throughout.
template <class Result> InputProblems ProblemsOf(const Outcome<Result>& outcome)
{
    // Checks both directions: a result beside a problem fails, and so does no result without a
    // reason. It is EXPECT since gtest's ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(outcome.result.has_value(), outcome.problems.empty());
    return outcome.problems;
}

TestOptions WithConfidence(const char* percent)
{
    TestOptions options;
    // The confidence goes in as text, so a row can give one that no double holds: "99." and 400
    // nines would round to 100, and 1e-400 to 0. Those rows expect ConfidenceBeyondDouble, where a
    // plain "100" or "0" expects ConfidenceOutsideRange.
    options.confidence = ReadTablePc(percent);
    return options;
}

// Each column is read with the same 1 as last argument, even when it serves as the second group.
// The rows still expect Group2 for it, so the source named follows the argument's place in the
// test call.
DataColumn Column(const std::string& text)
{
    return ReadData(text, '.', 1).columns.at(0);
}

// n, mean and spread, in that order. The row with r of 1 needs this spread of 2 to equal its other
// group's: 4 + 4 - 2·1·2·2 = 0.
const GroupFigures kGood{10, 5, 2};
const TestOptions kOptions;

// One row a line, which the formatter's versions would each break differently.
// clang-format off
const ProblemRow kRows[] = {
    {"n below 2",
     [] { return ProblemsOf(OneSampleTest(GroupFigures{1, 5, 2}, kOptions)); },
     {{Problem::NBelowTwo, Source::Group1, Figure::N}}},
    {"n not whole",
     [] { return ProblemsOf(TwoSampleTest(kGood, GroupFigures{7.5, 5, 2}, kOptions)); },
     {{Problem::NNotWhole, Source::Group2, Figure::N}}},
    {"n negative and not whole",
     [] { return ProblemsOf(OneSampleTest(GroupFigures{-0.5, 5, 2}, kOptions)); },
     {{Problem::NNotWhole, Source::Group1, Figure::N}}},
    {"SD of 0",
     [] { return ProblemsOf(OneSampleTest(GroupFigures{10, 5, 0}, kOptions)); },
     {{Problem::SpreadNotPositive, Source::Group1, Figure::Spread}}},
    {"SD below 0",
     [] { return ProblemsOf(PairedTest(GroupFigures{10, 5, -1}, kOptions)); },
     {{Problem::SpreadNotPositive, Source::Differences, Figure::Spread}}},
    {"SE of 0",
     [] {
         TestOptions options;
         // The same 0 as in the "SD of 0" row, now given as an SE: it is named at the same field.
         options.spread = Spread::SE;
         return ProblemsOf(OneSampleTest(GroupFigures{10, 5, 0}, options));
     },
     {{Problem::SpreadNotPositive, Source::Group1, Figure::Spread}}},
    {"Welch: one SD 0 is allowed",
     [] { return ProblemsOf(TwoSampleTest(kGood, GroupFigures{8, 1, 0}, kOptions)); },
     {}},
    {"Welch: both SDs 0",
     [] { return ProblemsOf(TwoSampleTest(GroupFigures{10, 5, 0}, GroupFigures{8, 1, 0}, kOptions)); },
     {{Problem::BothSpreadsZero, Source::Test, Figure::Spread}}},
    {"Welch: an SD below 0",
     [] { return ProblemsOf(TwoSampleTest(GroupFigures{10, 5, -2}, kGood, kOptions)); },
     {{Problem::SpreadNotPositive, Source::Group1, Figure::Spread}}},
    {"r above 1",
     [] { return ProblemsOf(PairedTestFromCorrelation(kGood, GroupFigures{10, 4, 3}, 1.01, kOptions)); },
     {{Problem::CorrelationOutsideRange, Source::Test, Figure::Correlation}}},
    {"r below -1",
     [] { return ProblemsOf(PairedTestFromCorrelation(kGood, GroupFigures{10, 4, 3}, -1.5, kOptions)); },
     {{Problem::CorrelationOutsideRange, Source::Test, Figure::Correlation}}},
    {"r of 1 with equal SDs: the differences' SD is 0",
     [] { return ProblemsOf(PairedTestFromCorrelation(kGood, GroupFigures{10, 4, 2}, 1, kOptions)); },
     {{Problem::ZeroSD, Source::Differences, Figure::Spread}}},
    {"confidence of 0",
     [] { return ProblemsOf(OneSampleTest(kGood, WithConfidence("0"))); },
     {{Problem::ConfidenceOutsideRange, Source::Test, Figure::Confidence}}},
    {"confidence of 100",
     [] { return ProblemsOf(TwoSampleTest(kGood, kGood, WithConfidence("100"))); },
     {{Problem::ConfidenceOutsideRange, Source::Test, Figure::Confidence}}},
    {"confidence not a number",
     [] { return ProblemsOf(OneSampleTest(kGood, WithConfidence("NaN"))); },
     {{Problem::ConfidenceOutsideRange, Source::Test, Figure::Confidence}}},
    {"confidence whose alpha lies below a double",
     [] { return ProblemsOf(OneSampleTest(kGood, WithConfidence(("99." + std::string(400, '9')).c_str()))); },
     {{Problem::ConfidenceBeyondDouble, Source::Test, Figure::Confidence}}},
    {"confidence below a double",
     [] { return ProblemsOf(PairedTest(kGood, WithConfidence("1e-400"))); },
     {{Problem::ConfidenceBeyondDouble, Source::Test, Figure::Confidence}}},
    {"a mean not finite",
     [] { return ProblemsOf(OneSampleTest(GroupFigures{10, kInf, 2}, kOptions)); },
     {{Problem::NotFinite, Source::Group1, Figure::Mean}}},
    {"an SD not finite",
     [] { return ProblemsOf(TwoSampleTest(kGood, GroupFigures{10, 1, NAN}, kOptions)); },
     {{Problem::NotFinite, Source::Group2, Figure::Spread}}},
    {"an n not finite",
     [] { return ProblemsOf(OneSampleTest(GroupFigures{kInf, 1, 2}, kOptions)); },
     {{Problem::NotFinite, Source::Group1, Figure::N}}},
    {"a test value not finite",
     [] {
         TestOptions options;
         // The test value belongs to the options, so its problem is expected at the test and not
         // at a group.
         options.testValue = -kInf;
         return ProblemsOf(OneSampleTest(kGood, options));
     },
     {{Problem::NotFinite, Source::Test, Figure::TestValue}}},
    {"r not finite",
     [] { return ProblemsOf(PairedTestFromCorrelation(kGood, kGood, NAN, kOptions)); },
     {{Problem::NotFinite, Source::Test, Figure::Correlation}}},
    {"every bad figure at once",
     [] { return ProblemsOf(TwoSampleTest(GroupFigures{1, 5, -1}, GroupFigures{2.5, NAN, 1}, WithConfidence("120"))); },
     {{Problem::NBelowTwo, Source::Group1, Figure::N},
      {Problem::SpreadNotPositive, Source::Group1, Figure::Spread},
      {Problem::NNotWhole, Source::Group2, Figure::N},
      {Problem::NotFinite, Source::Group2, Figure::Mean},
      {Problem::ConfidenceOutsideRange, Source::Test, Figure::Confidence}}},
    {"a mean difference a double cannot hold",
     [] { return ProblemsOf(TwoSampleTest({10, 1.7e308, 1}, {10, -1.7e308, 1}, kOptions)); },
     {{Problem::ResultOutOfRange, Source::Test, Figure::Result}}},
    {"a t a double cannot hold",
     [] { return ProblemsOf(OneSampleTest({10, 1e300, 1e-300}, kOptions)); },
     {{Problem::ResultOutOfRange, Source::Test, Figure::Result}}},
    {"an SD from an SE a double cannot hold",
     [] {
         TestOptions options;
         // With n 100 the SD is 1e308·sqrt(100) = 1e309, above the largest double of about
         // 1.8e308. Each figure given is finite, so the problem sits at the result and not at the
         // spread.
         options.spread = Spread::SE;
         return ProblemsOf(OneSampleTest({100, 1, 1e308}, options));
     },
     {{Problem::ResultOutOfRange, Source::Test, Figure::Result}}},
    {"data: every value equal",
     [] { return ProblemsOf(OneSampleTest(Column("2.5\n2.5\n2.50"), kOptions).outcome); },
     {{Problem::ZeroSD, Source::Group1, Figure::Data}}},
    {"data: every difference equal",
     [] { return ProblemsOf(PairedTest(Column("1\n2\n3"), Column("0\n1\n2"), kOptions).outcome); },
     {{Problem::ZeroSD, Source::Differences, Figure::Data}}},
    {"data: both independent groups constant",
     [] { return ProblemsOf(TwoSampleTest(Column("1\n1"), Column("2\n2\n2"), kOptions).outcome); },
     {{Problem::ZeroSD, Source::Test, Figure::Data}}},
    {"data: one independent group constant is allowed",
     [] { return ProblemsOf(TwoSampleTest(Column("1\n1"), Column("2\n3\n2"), kOptions).outcome); },
     {}},
    {"data: one value",
     [] { return ProblemsOf(TwoSampleTest(Column("1\n2"), Column("NA\n5"), kOptions).outcome); },
     {{Problem::NBelowTwo, Source::Group2, Figure::Data}}},
    {"data: one complete pair",
     [] { return ProblemsOf(PairedTest(Column("1\n2\nNA"), Column("3\n\n4"), kOptions).outcome); },
     {{Problem::NBelowTwo, Source::Differences, Figure::Data}}},
    {"data: a value beyond a double's range",
     [] { return ProblemsOf(OneSampleTest(Column("1\n1e400\n3"), kOptions).outcome); },
     {{Problem::NotFinite, Source::Group1, Figure::Data}}},
};
// clang-format on

class BadFigures : public testing::TestWithParam<ProblemRow> {};

TEST_P(BadFigures, AreNamedAtTheirFieldAndComputeNothing)
{
    const ProblemRow& row = GetParam();
    // Puts the row's description on every failure below, including one from the check inside
    // ProblemsOf.
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.problemsOf(), row.expected);
}

// gtest numbers these tests by their place in the table, so a row put in the middle shifts the
// numbers after it.
INSTANTIATE_TEST_SUITE_P(Table, BadFigures, testing::ValuesIn(kRows));

}  // namespace
