#pragma once

#include "graphs/drawing/graph_trace.h"

#include <optional>
#include <vector>

// The graphs heard: pitch follows the curve's height on the picture's own y
// axis, on a musical scale from kLowestPitch at the axis' bottom to
// kHighestPitch at its top; the stereo position follows t, from left at -4 to
// right at 4 (the ends of the picture's x axis). A sweep clicks where it
// passes the trace's click (the cumulative graph's marker), and sounds
// fuller, with added harmonics, over the areas the picture fills (between the
// density's L and U).

inline constexpr int kSoundRate = 48000;  // frames a second; a frame is left, then right
inline constexpr double kLowestPitch = 220;
inline constexpr double kHighestPitch = 880;
// The voice's peak, well below full scale, so that nothing clips.
inline constexpr float kSoundLevel = 0.25F;

// What is heard: the voice going from one t to another (in hundredths) at an
// even pace in t, over a time.
struct SoundSpan {
    int from;
    int to;
    double seconds;
};

// The whole curve of the designed graphs, played by H; another x axis is
// swept from end to end in the same time.
inline constexpr SoundSpan kSweep{kTraceLeftEnd, kTraceRightEnd, 3.0};
// A trace step: the sweep's voice held at one point.
constexpr SoundSpan TraceTone(int hundredths)
{
    return {hundredths, hundredths, 0.08};
}

// What the sound of a span needs of a picture's trace. It is read where the
// picture lives, and the sound made from it on the sound's own thread: the
// window's thread only reads the points.
struct CurvePoints {
    SoundSpan span;
    // From span.from to span.to, every `stride` hundredths and at span.to, as a
    // share of the y axis: every hundredth but on a long axis.
    std::vector<double> heights;
    int stride = 1;
    int leftEnd;  // the x axis' ends, in hundredths, for the stereo position
    int rightEnd;
    std::optional<int> click;  // the trace's, in hundredths
    std::vector<TraceInterval> filled;
};
CurvePoints CurvePointsOf(const GraphTrace& trace, const SoundSpan& span);

// Interleaved stereo samples at kSoundRate, in -1..1, faded in and out.
std::vector<float> CurveSound(const CurvePoints& points);
