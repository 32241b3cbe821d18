#include "graphs/sound/curve_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A long axis (the power curve's n) is heard from at most about this many points.
constexpr int kMostVoices = 8000;
constexpr double kFadeSeconds = 0.005;
// The fuller timbre: the second and third harmonics over the fundamental,
// whose sum peaks at 1.4405 times the fundamental's peak.
constexpr double kSecondHarmonic = 0.5;
constexpr double kThirdHarmonic = 0.33;
constexpr double kFullPeak = 1.4405;
// The marker's click: a short, quickly fading high tone.
constexpr double kClickPitch = 3000;
constexpr double kClickSeconds = 0.006;
constexpr float kClickLevel = 0.6F * kSoundLevel;

// The curve's height where the picture draws it, as a share of its y axis.
double HeightAt(const GraphTrace& trace, int hundredths)
{
    const double y = trace.pointAt(TraceT(hundredths)).y();
    return std::clamp((kOriginY - y) / trace.axes.YAxisLength, 0.0, 1.0);
}

double Pitch(double height)
{
    return kLowestPitch * std::pow(kHighestPitch / kLowestPitch, height);
}

// 0 at the left end of the x axis, 1 at its right end.
double Position(const CurvePoints& points, double hundredths)
{
    return (hundredths - points.leftEnd) / (points.rightEnd - points.leftEnd);
}

bool InFilledArea(const CurvePoints& points, double hundredths)
{
    return std::any_of(points.filled.begin(), points.filled.end(), [hundredths](const TraceInterval& area) {
        return area.from <= hundredths && hundredths <= area.to;
    });
}

// The voice's wave at a phase, with the harmonics' share `fullness` (0..1).
// Its peak stays within 1: the peak of a blend is at most the blend of the peaks.
double Wave(double phase, double fullness)
{
    if (fullness == 0)
        return std::sin(phase);
    const double harmonics = kSecondHarmonic * std::sin(2 * phase) + kThirdHarmonic * std::sin(3 * phase);
    return (std::sin(phase) + fullness * harmonics) / (1 + fullness * (kFullPeak - 1));
}

// Rises from 0 over the fade at the start and falls to 0 over the fade at the end.
double Envelope(int frame, int frames)
{
    const double fade = kFadeSeconds * kSoundRate;
    const double edge = std::min({1.0, (frame + 0.5) / fade, (frames - frame - 0.5) / fade});
    if (edge == 1)
        return 1;
    return std::sin(edge * std::numbers::pi / 2) * std::sin(edge * std::numbers::pi / 2);
}

// The click at a mark, added from `frame` on, where the voice passes it.
void AddClick(std::vector<float>& samples, int frame, double position)
{
    const int length = static_cast<int>(kClickSeconds * kSoundRate);
    const double left = std::cos(position * std::numbers::pi / 2);
    const double right = std::sin(position * std::numbers::pi / 2);
    const auto frames = static_cast<int>(samples.size() / 2);
    for (int k = 0; k < length && frame + k < frames; ++k) {
        const double seconds = static_cast<double>(k) / kSoundRate;
        const double click =
            kClickLevel * std::sin(2 * std::numbers::pi * kClickPitch * seconds) * std::exp(-5.0 * k / length);
        samples[2 * (frame + k)] += static_cast<float>(left * click);
        samples[2 * (frame + k) + 1] += static_cast<float>(right * click);
    }
}

}  // namespace

CurvePoints CurvePointsOf(const GraphTrace& trace, const SoundSpan& span)
{
    CurvePoints points{.span = span,
                       .heights = {},
                       .leftEnd = trace.leftEnd,
                       .rightEnd = trace.rightEnd,
                       .click = trace.click,
                       .filled = trace.filled};
    const int step = span.to >= span.from ? 1 : -1;
    const int steps = (span.to - span.from) * step;
    points.stride = std::max(1, steps / kMostVoices);
    for (int k = 0; k * points.stride < steps + points.stride; ++k)
        points.heights.push_back(HeightAt(trace, span.from + step * std::min(k * points.stride, steps)));
    return points;
}

std::vector<float> CurveSound(const CurvePoints& points)
{
    const SoundSpan& span = points.span;
    const int frames = static_cast<int>(std::lround(span.seconds * kSoundRate));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    const int step = span.to >= span.from ? 1 : -1;
    const int steps = (span.to - span.from) * step;
    // The voice at the hundredths passed, from the picture once each; between
    // them it glides.
    struct Voice {
        double pitch;
        double left;
        double right;
    };
    const int stride = points.stride;
    const int lastVoice = static_cast<int>(points.heights.size()) - 1;
    std::vector<Voice> voices;
    for (int k = 0; k <= lastVoice; ++k) {
        const int hundredths = span.from + step * std::min(k * stride, steps);
        const double angle = Position(points, hundredths) * std::numbers::pi / 2;
        voices.push_back({Pitch(points.heights[k]), std::cos(angle), std::sin(angle)});
    }

    // Changes of timbre glide over the fade's time, so that they do not click.
    const double fullnessStep = 1 / (kFadeSeconds * kSoundRate);
    double fullness = InFilledArea(points, span.from) ? 1 : 0;
    double phase = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double travelled = static_cast<double>(frame) / frames * steps;
        const double voiced = travelled / stride;
        const auto before = static_cast<int>(voiced);
        const double share = voiced - before;
        const Voice& from = voices[before];
        const Voice& to = voices[std::min(before + 1, lastVoice)];
        const auto glide = [share](double a, double b) { return a + share * (b - a); };

        const double target = InFilledArea(points, span.from + step * travelled) ? 1 : 0;
        fullness = std::clamp(target, fullness - fullnessStep, fullness + fullnessStep);
        const double voice = kSoundLevel * Envelope(frame, frames) * Wave(phase, fullness);
        phase += 2 * std::numbers::pi * glide(from.pitch, to.pitch) / kSoundRate;
        if (phase > 2 * std::numbers::pi)
            phase -= 2 * std::numbers::pi;

        samples[2 * frame] = static_cast<float>(voice * glide(from.left, to.left));
        samples[2 * frame + 1] = static_cast<float>(voice * glide(from.right, to.right));
    }
    // A tone that stands still passes no marker; a click there would also break its fade in.
    if (points.click && steps > 0) {
        const int passed = (*points.click - span.from) * step;
        if (0 <= passed && passed <= steps)
            AddClick(samples, static_cast<int>(static_cast<long long>(passed) * frames / steps),
                     Position(points, *points.click));
    }
    return samples;
}
