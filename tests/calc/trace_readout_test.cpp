#include "calc/trace_readout.h"

#include "calc/interval_probability.h"
#include "calc/number_format.h"
#include "calc/t_to_pc.h"
#include "testsupport/student_t_density.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

struct OracleRow {
    int DF;
    double t;
    const char* below;     // P(X < t) in percent, as the readout shows it
    const char* above;     // P(X > t)
    const char* twoSided;  // P(|X| > |t|)
    const char* density;   // f(t)
    const char* panel;     // the T-to-Pc panel's Pc for the same T ("" above DF 300, where it lowers DF)
};

// Exact values from mpmath at 40 digits (the regularised incomplete beta
// function for the tails, the gamma function for the density), rounded half
// to even by the readout's rule; the panel column half away from zero, as
// "%4.1f" does.
const OracleRow kOracle[] = {
    {1, 0, "50.0", "50.0", "100.0", "0.318", "50.0"},
    {1, 0.01, "50.3", "49.7", "99.363", "0.318", "50.3"},
    {1, -0.01, "49.7", "50.3", "99.363", "0.318", "49.7"},
    {1, 1.81, "83.9", "16.1", "32.1", "0.0744", "83.9"},
    {1, -1.81, "16.1", "83.9", "32.1", "0.0744", "16.1"},
    {1, 3.99, "92.18", "7.82", "15.6", "0.0188", "92.2"},
    {1, -3.99, "7.82", "92.18", "15.6", "0.0188", "7.8"},
    {1, 4, "92.20", "7.80", "15.6", "0.0187", "92.2"},
    {1, -4, "7.80", "92.20", "15.6", "0.0187", "7.8"},
    {2, 0, "50.0", "50.0", "100.0", "0.354", "50.0"},
    {2, 0.01, "50.4", "49.6", "99.293", "0.354", "50.4"},
    {2, -0.01, "49.6", "50.4", "99.293", "0.354", "49.6"},
    {2, 1.81, "89.4", "10.6", "21.2", "0.0825", "89.4"},
    {2, -1.81, "10.6", "89.4", "21.2", "0.0825", "10.6"},
    {2, 3.99, "97.13", "2.87", "5.75", "0.0132", "97.1"},
    {2, -3.99, "2.87", "97.13", "5.75", "0.0132", "2.9"},
    {2, 4, "97.14", "2.86", "5.72", "0.0131", "97.1"},
    {2, -4, "2.86", "97.14", "5.72", "0.0131", "2.9"},
    {10, 0, "50.0", "50.0", "100.0", "0.389", "50.0"},
    {10, 0.01, "50.4", "49.6", "99.222", "0.389", "50.4"},
    {10, -0.01, "49.6", "50.4", "99.222", "0.389", "49.6"},
    {10, 1.81, "94.98", "5.02", "10.0", "0.0819", "95.0"},  // the start-up example
    {10, -1.81, "5.02", "94.98", "10.0", "0.0819", "5.0"},
    {10, 3.99, "99.872", "0.128", "0.256", "0.00207", "99.9"},
    {10, -3.99, "0.128", "99.872", "0.256", "0.00207", "0.1"},
    {10, 4, "99.874", "0.126", "0.252", "0.00203", "99.9"},
    {10, -4, "0.126", "99.874", "0.252", "0.00203", "0.1"},
    {300, 0, "50.0", "50.0", "100.0", "0.399", "50.0"},
    {300, 0.01, "50.4", "49.6", "99.203", "0.399", "50.4"},
    {300, -0.01, "49.6", "50.4", "99.203", "0.399", "49.6"},
    {300, 1.81, "96.44", "3.56", "7.13", "0.0777", "96.4"},
    {300, -1.81, "3.56", "96.44", "7.13", "0.0777", "3.6"},
    {300, 3.99, "99.99584", "0.00416", "0.00831", "0.000166", "100.0"},
    {300, -3.99, "0.00416", "99.99584", "0.00831", "0.000166", "0.0"},
    {300, 4, "99.99601", "0.00399", "0.00798", "0.000160", "100.0"},
    {300, -4, "0.00399", "99.99601", "0.00798", "0.000160", "0.0"},
    {500, 0, "50.0", "50.0", "100.0", "0.399", ""},
    {500, 0.01, "50.4", "49.6", "99.203", "0.399", ""},
    {500, -0.01, "49.6", "50.4", "99.203", "0.399", ""},
    {500, 1.81, "96.46", "3.54", "7.09", "0.0777", ""},
    {500, -1.81, "3.54", "96.46", "7.09", "0.0777", ""},
    {500, 3.99, "99.99620", "0.00380", "0.00760", "0.000155", ""},
    {500, -3.99, "0.00380", "99.99620", "0.00760", "0.000155", ""},
    {500, 4, "99.99635", "0.00365", "0.00729", "0.000149", ""},
    {500, -4, "0.00365", "99.99635", "0.00729", "0.000149", ""},
};

std::string Trimmed(std::string text)
{
    return text.erase(0, text.find_first_not_of(' '));
}

class TraceReadoutOracle : public testing::TestWithParam<OracleRow> {};

TEST_P(TraceReadoutOracle, ShowsBothTailsTheTwoSidedTailAndTheDensity)
{
    const OracleRow& row = GetParam();
    const TraceReadout readout = ReadoutAt(row.DF, row.t);
    EXPECT_EQ(FormatProbabilityPercent(readout.below), row.below);
    EXPECT_EQ(FormatProbabilityPercent(readout.above), row.above);
    EXPECT_EQ(FormatProbabilityPercent(readout.twoSided), row.twoSided);
    EXPECT_EQ(FormatSignificant(readout.density, 3), row.density);
    EXPECT_NEAR(readout.density, StudentTDensity(row.t, row.DF), 1e-12 * readout.density);
    if (*row.panel != '\0') {
        EXPECT_EQ(Trimmed(Format("%4.1f", readout.below)), row.panel);
        EXPECT_EQ(Trimmed(Format("%4.1f", TToPc(row.DF, row.t).pcPercent)), row.panel);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TraceReadoutOracle, testing::ValuesIn(kOracle));

// Wherever the trace can stand (t in hundredths over -4..4) and for every DF
// that the T-to-Pc panel computes with unlowered, P(X < t) at one decimal is
// the panel's text, although the two use the series in different precisions.
TEST(TraceReadout, AgreesWithTheTToPcPanelAtOneDecimal)
{
    for (int DF = 1; DF <= 300; ++DF) {
        for (int hundredths = -400; hundredths <= 400; ++hundredths) {
            const double t = hundredths / 100.0;
            const std::string panel = Format("%4.1f", TToPc(DF, t).pcPercent);
            ASSERT_EQ(Format("%4.1f", ReadoutAt(DF, t).below), panel) << "DF " << DF << ", t " << t;
        }
    }
}

// Above DF 300 the density graph prints the interval command's P(L < X < U):
// the readouts at U and at L give the same, at one decimal.
TEST(TraceReadout, AgreesWithTheIntervalCommand)
{
    for (const int DF : {10, 301, 1000, 2000}) {
        for (const auto& [lower, upper] : {std::pair{-1.81, 1.81}, std::pair{-3.99, -2.5}, std::pair{0.01, 3.99}}) {
            const long double between =
                static_cast<long double>(ReadoutAt(DF, upper).below) - ReadoutAt(DF, lower).below;
            EXPECT_EQ(Format("%4.1f", between), Format("%4.1f", IntervalProbability(DF, lower, upper).percent))
                << "DF " << DF << ", L " << lower << ", U " << upper;
        }
    }
}

// The tails add up to the whole, the two-sided tail is twice the smaller one,
// and the series holds to the largest DF.
TEST(TraceReadout, TailsAreConsistentUpToDF2000)
{
    for (const int DF : {1, 2, 301, 2000}) {
        for (const double t : {-4.0, -0.5, 0.0, 2.5, 4.0}) {
            SCOPED_TRACE(testing::Message() << "DF " << DF << ", t " << t);
            const TraceReadout readout = ReadoutAt(DF, t);
            EXPECT_NEAR(readout.below + readout.above, 100, 1e-12);
            EXPECT_DOUBLE_EQ(readout.twoSided, 2 * std::min(readout.below, readout.above));
            EXPECT_GT(readout.twoSided, 0);
            EXPECT_NEAR(readout.density, StudentTDensity(t, DF), 1e-12 * readout.density);
        }
    }
}

}  // namespace
