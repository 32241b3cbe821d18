// The graphs' sound, made from the pictures' traces: its pitch, stereo
// position and timbre at points of the sweep and of single trace tones, the
// marker's click, the fades and the level.

#include "graphs/drawing/graph_axes.h"
#include "graphs/sound/curve_sound.h"
#include "tests/graphs/drawing/start_up_pictures.h"
#include "tests/graphs/sound/sound_probe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A curve that climbs evenly from the bottom of the y axis at -4 to its top at 4.
GraphTrace RisingLine()
{
    // The traced height is the only thing that varies along this line, so the expected pitch at a
    // moment of the sweep follows from the time alone.
    GraphTrace trace;
    trace.DF = 1;
    trace.axes.YAxisLength = 190;
    // The line's y falls by 190 over the trace's range in hundredths, as a smaller y lies higher
    // in the picture. Halfway, at t = 0, it has climbed 95 of the 190, which gives the middle row
    // its 440 Hz. The 190 must equal YAxisLength, or the line would not end at the axis' top.
    trace.pointAt = [](double t) {
        return QPointF(0, kOriginY - 190.0 * (100 * t - kTraceLeftEnd) / (kTraceRightEnd - kTraceLeftEnd));
    };
    return trace;
}

// The expected numbers in the tables rest on the start-up pictures: DF 10, the marker at 1.81 and
// the interval -1.81 .. 1.81. Other defaults there would change the rows built on them.
GraphTrace Cumulative()
{
    return StartUpCumulative().trace;
}

GraphTrace Density()
{
    return StartUpDensity().trace;
}

// The sweep's time at t.
double SweepSecondsAt(double t)
{
    // The sweep takes t evenly from -4 to 4 in its 3 seconds, so t = -3 comes at 1 / 8 * 3 = 0.375
    // s and t = 3 at 2.625 s.
    return (t + 4) / 8 * kSweep.seconds;
}

// The trace is held as a function and called in the test's body, so filling the static table
// builds no graph.
struct PitchRow {
    const char* what;
    GraphTrace (*trace)();
    SoundSpan span;
    SoundWindow where;
    double pitch;  // Hz
    const char* source;
};

class SoundPitch : public testing::TestWithParam<PitchRow> {};

// A curve at the share h of the axis' height should sound at 220 * 4^h Hz, two octaves from bottom
// to top. The line at 0.03 s of 3 has climbed 0.01 of the axis, which gives about 223 Hz. The
// tolerance of one per cent is well below a semitone, which is about six.
TEST_P(SoundPitch, FollowsTheCurvesHeightOnTheYAxis)
{
    const PitchRow& row = GetParam();
    const std::vector<float> samples = CurveSound(CurvePointsOf(row.trace(), row.span));
    EXPECT_NEAR(PitchAt(samples, row.where), row.pitch, row.pitch * 0.01) << row.what << " (" << row.source << ")";
}

// At DF 10: P(T < -3) = 0.006671, f(0) = 0.3891, f(3) = 0.0114 (the density's axis ends at 0.70).
const PitchRow kPitchRows[] = {
    {"line, start", RisingLine, kSweep, {0.03}, 223.06, "220 * 4^0.01: the axis' bottom is 220 Hz"},
    {"line, middle", RisingLine, kSweep, {1.5}, 440, "its middle 440 Hz"},
    {"line, end", RisingLine, kSweep, {2.97}, 867.9, "880 * 4^-0.01: its top 880 Hz"},
    {"cumulative sweep at t = -3", Cumulative, kSweep, {SweepSecondsAt(-3)}, 222.04, "220 * 4^0.006671"},
    {"cumulative sweep at t = 0", Cumulative, kSweep, {SweepSecondsAt(0)}, 440, "P = 0.5"},
    {"cumulative sweep at t = 3", Cumulative, kSweep, {SweepSecondsAt(3)}, 871.90, "880 * 4^-0.006671"},
    {"density sweep at t = -3", Density, kSweep, {SweepSecondsAt(-3)}, 225.02, "220 * 4^(0.0114 / 0.70)"},
    {"density sweep at t = 3", Density, kSweep, {SweepSecondsAt(3)}, 225.02, "symmetric"},
    {"cumulative tone at t = -3", Cumulative, TraceTone(-300), {0.04, 0.06}, 222.04, "the sweep's voice there"},
    {"cumulative tone at t = 0", Cumulative, TraceTone(0), {0.04, 0.06}, 440, "the sweep's voice there"},
    {"cumulative tone at t = 3", Cumulative, TraceTone(300), {0.04, 0.06}, 871.90, "the sweep's voice there"},
    {"density tone at t = 3", Density, TraceTone(300), {0.04, 0.06}, 225.02, "the sweep's voice there"},
};
INSTANTIATE_TEST_SUITE_P(Rows, SoundPitch, testing::ValuesIn(kPitchRows));

struct BalanceRow {
    const char* what;
    SoundSpan span;
    SoundWindow where;
    // The bounds of 100 dB leave the exact panning at the ends open, but still refuse a wholly
    // silent channel, whose ratio is infinite in dB.
    double leastDb;  // right against left
    double mostDb;
};

class SoundBalance : public testing::TestWithParam<BalanceRow> {};

TEST_P(SoundBalance, FollowsT)
{
    const BalanceRow& row = GetParam();
    const double balance = BalanceAt(CurveSound(CurvePointsOf(Cumulative(), row.span)), row.where);
    EXPECT_GE(balance, row.leastDb) << row.what;
    EXPECT_LE(balance, row.mostDb) << row.what;
}

const BalanceRow kBalanceRows[] = {
    {"sweep's start: left", kSweep, {0.1}, -100, -15},
    {"sweep's middle: centre", kSweep, {1.5}, -0.5, 0.5},
    {"sweep's end: right", kSweep, {2.9}, 15, 100},
    {"tone at t = -3.8: left", TraceTone(-380), {0.04, 0.06}, -100, -15},
    {"tone at t = 0: centre", TraceTone(0), {0.04, 0.06}, -0.5, 0.5},
    {"tone at t = 3.8: right", TraceTone(380), {0.04, 0.06}, 15, 100},
};
INSTANTIATE_TEST_SUITE_P(Rows, SoundBalance, testing::ValuesIn(kBalanceRows));

// The pitch has to be the fundamental really sounding in that window, as the test looks for
// harmonics at twice its value.
struct TimbreRow {
    const char* what;
    SoundSpan span;
    SoundWindow where;
    double pitch;  // of the fundamental, Hz
    bool fuller;
};

// The tones at 181 and 182 hundredths pin the edges: L and U themselves belong to the interval,
// and one hundredth further out the harmonics are gone while the pitch has hardly moved.
class IntervalTimbre : public testing::TestWithParam<TimbreRow> {};

// The start-up density fills -1.81 .. 1.81.
TEST_P(IntervalTimbre, HasHarmonicsBetweenLAndUOnly)
{
    const TimbreRow& row = GetParam();
    const std::vector<float> samples = CurveSound(CurvePointsOf(Density(), row.span));
    // The second harmonic is taken relative to the fundamental, so the loudness of the voice
    // cancels out. The limits of 0.3 and 0.02 lie far apart, and a half-filled timbre fails both
    // ways.
    const double second = StrengthAt(samples, row.where, 2 * row.pitch) / StrengthAt(samples, row.where, row.pitch);
    if (row.fuller)
        EXPECT_GT(second, 0.3) << row.what;
    else
        EXPECT_LT(second, 0.02) << row.what;
}

// f(0) = 0.3891 at DF 10: 220 * 4^(0.3891 / 0.70) = 475.5 Hz; f(-1.81) = 0.0832: 262.1 Hz.
const TimbreRow kTimbreRows[] = {
    {"sweep at t = 0", kSweep, {SweepSecondsAt(0), 0.04}, 475.5, true},
    {"sweep at t = -3", kSweep, {SweepSecondsAt(-3), 0.04}, 225.02, false},
    {"sweep at t = 3", kSweep, {SweepSecondsAt(3), 0.04}, 225.02, false},
    {"tone at L", TraceTone(-181), {0.04, 0.06}, 262.1, true},
    {"tone just left of L", TraceTone(-182), {0.04, 0.06}, 262.1, false},
    {"tone at U", TraceTone(181), {0.04, 0.06}, 262.1, true},
    {"tone just right of U", TraceTone(182), {0.04, 0.06}, 262.1, false},
};
INSTANTIATE_TEST_SUITE_P(Rows, IntervalTimbre, testing::ValuesIn(kTimbreRows));

// The voice goes no higher than 880 Hz, at the axis' top, so a strong 3000 Hz in the cumulative
// sweep can only be the click.
constexpr double kClickPitch = 3000;

TEST(CurveSound, ClicksWhereTheSweepPassesTheMarker)
{
    const std::vector<float> sweep = CurveSound(CurvePointsOf(Cumulative(), kSweep));
    // The window is centred 3 ms after the marker's time and is 6 ms wide, so it opens just as the
    // sweep reaches 1.81, at 2.17875 s, and holds 18 waves of 3000 Hz.
    const double atMarker = StrengthAt(sweep, {SweepSecondsAt(1.81) + 0.003, 0.006}, kClickPitch);
    const double elsewhere = StrengthAt(sweep, {SweepSecondsAt(1.0) + 0.003, 0.006}, kClickPitch);
    EXPECT_GT(atMarker, 0.01);
    // Measured against a place without a marker, this shows that the strength is local and not a
    // leak from the voice.
    EXPECT_GT(atMarker, 20 * elsewhere);
    // The density marks an interval, not a point: no click at L or U.
    const std::vector<float> density = CurveSound(CurvePointsOf(Density(), kSweep));
    EXPECT_LT(StrengthAt(density, {SweepSecondsAt(1.81) + 0.003, 0.006}, kClickPitch), atMarker / 20);
}

TEST(CurveSound, LastsItsTime)
{
    // Two channels of 3 seconds make 288000 floats at 48 kHz. The tone below has 3840 frames, or
    // 0.08 s.
    EXPECT_EQ(CurveSound(CurvePointsOf(Cumulative(), kSweep)).size(), 2U * 3 * kSoundRate);
    EXPECT_EQ(CurveSound(CurvePointsOf(Density(), TraceTone(0))).size(), 2U * 3840);
}

struct SoundCase {
    const char* what;
    GraphTrace (*trace)();
    SoundSpan span;
};

class WholeSound : public testing::TestWithParam<SoundCase> {};

// Every sound starts and ends in silence, without a click, and peaks at a
// moderate level, far from clipping; no tone is louder than the sweep.
TEST_P(WholeSound, FadesInAndOutAtAModerateLevel)
{
    const SoundCase& row = GetParam();
    const std::vector<float> samples = CurveSound(CurvePointsOf(row.trace(), row.span));
    const double seconds = row.span.seconds;
    EXPECT_LT(std::abs(samples.front()), 0.001) << row.what;
    EXPECT_LT(std::abs(samples.back()), 0.001) << row.what;
    // The level in the middle is the yardstick for both fades: the first and the last 2 ms must
    // each stay below a third of it, whatever the sound's own loudness.
    const double body = RmsAt(samples, {seconds / 2, 0.01});
    EXPECT_LT(RmsAt(samples, {0.001, 0.002}), body / 3) << row.what << ": no fade in";
    EXPECT_LT(RmsAt(samples, {seconds - 0.001, 0.002}), body / 3) << row.what << ": no fade out";
    EXPECT_GT(Peak(samples), 0.5 * kSoundLevel) << row.what;
    // For the sweep rows this compares a sound with itself; it is the tones that it limits. The
    // 1e-4 allows for rounding where the peaks are equal.
    EXPECT_LE(Peak(samples), Peak(CurveSound(CurvePointsOf(row.trace(), kSweep))) + 1e-4) << row.what;
    EXPECT_LT(Peak(samples), 0.5) << row.what;
}

const SoundCase kSoundCases[] = {
    {"cumulative sweep", Cumulative, kSweep},
    {"density sweep", Density, kSweep},
    {"cumulative tone at the marker, which does not click", Cumulative, TraceTone(181)},
    {"cumulative tone at -4", Cumulative, TraceTone(kTraceLeftEnd)},
    {"density tone in the interval", Density, TraceTone(0)},
    {"density tone at 4", Density, TraceTone(kTraceRightEnd)},
};
INSTANTIATE_TEST_SUITE_P(Cases, WholeSound, testing::ValuesIn(kSoundCases));

}  // namespace
