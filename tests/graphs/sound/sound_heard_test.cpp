// The graphs heard through a real PulseAudio server of the test's own: H in a
// graph window plays the sweep into its null sink, where a recorder hears its
// length, pitch and stereo position; A plays a tone at each move; closing the
// window stops it. Without a server the first sound asked for says why in a
// message box, and the window keeps answering; a server that comes up later,
// or comes back, is used at the next sound.

#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "graphs/sound/curve_sound.h"
#include "graphs/sound/sound_player.h"
#include "tests/dialogs/box_watcher.h"
#include "tests/graphs/drawing/start_up_pictures.h"
#include "tests/graphs/sound/largest_allocation.h"
#include "tests/graphs/sound/sink_recorder.h"
#include "tests/graphs/sound/sound_probe.h"
#include "tests/graphs/sound/sound_server.h"

#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kWaitMs = 20000;

// A shown, active cumulative graph window at start-up, playing through a
// player that reaches `server` (which need not run).
class HeardWindow : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("PULSE_SERVER", server.address().toUtf8());
        form.Image1->setPicture(StartUpCumulative());
        form.Image1->setSoundPlayer(&player);
        form.show();
        focusPicture();
    }

    // H and A are the picture's own keys: they act while it has the focus.
    void focusPicture()
    {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << "Form4 never became active";
        form.Image1->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Image1->hasFocus(); })) << "the picture never had the focus";
    }

    void startServerAndRecorder()
    {
        ASSERT_EQ(server.start(), QString());
        recorder.emplace(server);
        ASSERT_EQ(recorder->start(), QString());
    }

    // Recorded until something was heard and then nothing for `quiet` seconds.
    std::vector<float> recordUntilQuiet(int from, double quiet)
    {
        std::vector<float> samples;
        const bool ended = QTest::qWaitFor(
            [&] {
                samples = recorder->samples();
                const Heard heard = HeardFrames(samples, from);
                return heard.first >= 0 && static_cast<int>(samples.size() / 2) - heard.last > quiet * kSoundRate;
            },
            kWaitMs);
        EXPECT_TRUE(ended) << "no sound heard, or it never ended";
        return samples;
    }

    SoundServer server;
    std::optional<SinkRecorder> recorder;
    SoundPlayer player;
    TForm4 form;
};

double SweepSecondsAt(double t)
{
    return (t + 4) / 8 * kSweep.seconds;
}

// The window's thread only reads the curve's points and hands them over: the
// player's thread makes the sweep.
TEST_F(HeardWindow, HPlaysTheSweep)
{
    startServerAndRecorder();
    const auto pressedAt = static_cast<int>(recorder->samples().size() / 2);
    std::size_t largest = 0;
    {
        const LargestAllocation watch;
        QTest::keyClick(form.Image1, Qt::Key_H);
        largest = watch.bytes();
    }
    const std::vector<float> samples = recordUntilQuiet(pressedAt, 0.5);
    // The sweep's samples take 1152000 bytes; the points 801 doubles.
    EXPECT_LT(largest, 100000U) << "the window's thread made the sweep";
    const Heard heard = HeardFrames(samples, pressedAt);
    ASSERT_GE(heard.first, 0);

    const double seconds = static_cast<double>(heard.last - heard.first) / kSoundRate;
    EXPECT_NEAR(seconds, kSweep.seconds, 0.05 * kSweep.seconds) << "the sweep's length";
    // After the start-up picture at DF 10: P(T < -3) = 0.006671.
    const double start = static_cast<double>(heard.first) / kSoundRate;
    EXPECT_NEAR(PitchAt(samples, {start + SweepSecondsAt(-3)}), 222.04, 222.04 * 0.03) << "t = -3";
    EXPECT_NEAR(PitchAt(samples, {start + SweepSecondsAt(0)}), 440, 440 * 0.03) << "t = 0";
    EXPECT_NEAR(PitchAt(samples, {start + SweepSecondsAt(3)}), 871.90, 871.90 * 0.03) << "t = 3";
    EXPECT_GT(BalanceAt(samples, {start + SweepSecondsAt(3.7), 0.1}), 15) << "right near the end";
    EXPECT_LT(BalanceAt(samples, {start + SweepSecondsAt(-3.7), 0.1}), -15) << "left near the start";
}

// Each tone is heard alone: the test waits for its end, and for the sink to
// sleep, before the next key; the tone into the sleeping sink is heard whole.
TEST_F(HeardWindow, AMakesEachMoveOfTheTracePlayAToneHeardWholeAfterTheSinkSlept)
{
    startServerAndRecorder();
    struct Step {
        Qt::Key key;
        double pitch;    // after the start-up picture at DF 10
        double side;     // 1 right, -1 left
        double leastDb;  // louder on that side
    };
    // A plays the tone where the trace starts, at the marked 1.81: P(T < 1.81) = 0.94977.
    // Home takes the trace to -4: P(T < -4) = 0.00126.
    for (const Step& step : {Step{Qt::Key_A, 820.8, 1, 5}, Step{Qt::Key_Home, 220.35, -1, 15}}) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        const auto pressedAt = static_cast<int>(recorder->samples().size() / 2);
        QTest::keyClick(form.Image1, step.key);
        const std::vector<float> samples = recordUntilQuiet(pressedAt, 0.2);
        const Heard heard = HeardFrames(samples, pressedAt);
        ASSERT_GE(heard.first, 0);
        const double start = static_cast<double>(heard.first) / kSoundRate;
        // Its 5 ms fade in and out included: a low tone rises above a whisper
        // a little late in its first wave, but well within the fade.
        EXPECT_NEAR(static_cast<double>(heard.last - heard.first) / kSoundRate, 0.08, 0.002) << "the tone's length";
        EXPECT_NEAR(PitchAt(samples, {start + 0.04, 0.06}), step.pitch, step.pitch * 0.03);
        EXPECT_GT(step.side * BalanceAt(samples, {start + 0.04, 0.06}), step.leastDb);
        // Within a second of quiet and the time to tell.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.sinkState() == "SUSPENDED"; }, 3000))
            << "the sink never slept: " << server.sinkState().toStdString();
    }
    EXPECT_TRUE(form.Image1->audioTrace());
}

TEST_F(HeardWindow, ClosingTheWindowStopsTheSound)
{
    startServerAndRecorder();
    const auto pressedAt = static_cast<int>(recorder->samples().size() / 2);
    QTest::keyClick(form.Image1, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HeardFrames(recorder->samples(), pressedAt).first >= 0; }, kWaitMs))
        << "the sweep was never heard";
    form.close();
    const std::vector<float> samples = recordUntilQuiet(pressedAt, 0.5);
    const Heard heard = HeardFrames(samples, pressedAt);
    EXPECT_LT(static_cast<double>(heard.last - heard.first) / kSoundRate, 1.5) << "the sweep played on";
}

// The stop that closing the window asks for waits on a hung server, which
// then goes: the connection fails, as it would after libpulse's timeout, but
// a stop is never unheard. The next sound's failure is the first said.
TEST_F(HeardWindow, AStopWhileTheServerHangsIsNotSaidToBeUnheard)
{
    BoxWatcher boxes;
    startServerAndRecorder();
    const auto pressedAt = static_cast<int>(recorder->samples().size() / 2);
    QTest::keyClick(form.Image1, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HeardFrames(recorder->samples(), pressedAt).first >= 0; }, kWaitMs))
        << "the sweep was never heard";
    server.hang();
    form.close();
    server.stop();

    form.show();
    focusPicture();
    QTest::keyClick(form.Image1, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes().empty(); }, kWaitMs)) << "no message box";
    EXPECT_EQ(boxes.texts(), QStringList{"The graph cannot be heard through the sound server:\nConnection refused"});
}

TEST_F(HeardWindow, WithoutAServerSaysWhyOnceAndUsesOneThatComesUpLater)
{
    BoxWatcher boxes;
    QTest::keyClick(form.Image1, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes().empty(); }, kWaitMs)) << "no message box";
    EXPECT_EQ(boxes.texts(), QStringList{"The graph cannot be heard through the sound server:\nConnection refused"});
    EXPECT_EQ(boxes.boxes().front().icon, QMessageBox::Warning);

    // The window still answers its keys, and H again fails silently.
    focusPicture();
    QTest::keyClick(form.Image1, Qt::Key_Right);
    EXPECT_EQ(form.Image1->traceHundredths(), 182);
    QTest::keyClick(form.Image1, Qt::Key_H);

    // A server that comes up is used at the next sound; the silent failure
    // before it, reported in order before this sound, showed no box.
    startServerAndRecorder();
    const auto pressedAt = static_cast<int>(recorder->samples().size() / 2);
    QTest::keyClick(form.Image1, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HeardFrames(recorder->samples(), pressedAt).first >= 0; }, kWaitMs))
        << "the server that came up was not used";
    EXPECT_EQ(boxes.boxes().size(), 1U);
}

TEST_F(HeardWindow, AServerThatWentAwayIsUsedAgainOnceItIsBack)
{
    BoxWatcher boxes;
    startServerAndRecorder();
    QTest::keyClick(form.Image1, Qt::Key_H);
    recordUntilQuiet(static_cast<int>(recorder->samples().size() / 2), 0.5);
    recorder.reset();
    server.stop();

    startServerAndRecorder();
    const auto pressedAt = static_cast<int>(recorder->samples().size() / 2);
    QTest::keyClick(form.Image1, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HeardFrames(recorder->samples(), pressedAt).first >= 0; }, kWaitMs))
        << "the server that came back was not used";
    EXPECT_EQ(boxes.texts(), QStringList()) << "it went away while all was quiet";
}

}  // namespace
