/*
 * Measures pitch, balance and level in stereo samples for the sound tests. The windowed
 * measurements first turn seconds into a range of frames and then walk it. Pitch, strength and
 * root mean square use the sum of both channels, while balance and peak look at the channels
 * singly, so their levels are not on one scale.
 */
#include "tests/graphs/sound/sound_probe.h"

#include "graphs/sound/curve_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The window's frames, held to the samples.
struct Frames {
    int first;
    int end;
};

Frames FramesOf(const std::vector<float>& samples, SoundWindow where)
{
    const auto frames = static_cast<int>(samples.size() / 2);
    // At 48 kHz a window of 0.02 s at 1.5 s covers the frames 71520 up to, but not including,
    // 72480. One that reaches past the samples is cut short and may be empty.
    const auto first = static_cast<int>(std::lround((where.at - where.window / 2) * kSoundRate));
    const auto end = static_cast<int>(std::lround((where.at + where.window / 2) * kSoundRate));
    return {std::clamp(first, 0, frames), std::clamp(end, 0, frames)};
}

double Mono(const std::vector<float>& samples, int frame)
{
    return static_cast<double>(samples[2 * frame]) + samples[2 * frame + 1];
}

double ChannelRms(const std::vector<float>& samples, Frames frames, int channel)
{
    double sum = 0;
    for (int k = frames.first; k < frames.end; ++k)
        sum += static_cast<double>(samples[2 * k + channel]) * samples[2 * k + channel];
    // The divisor of at least 1 makes an empty window read as 0.
    return std::sqrt(sum / std::max(1, frames.end - frames.first));
}

}  // namespace

double PitchAt(const std::vector<float>& samples, SoundWindow where)
{
    const Frames frames = FramesOf(samples, where);
    double first = -1;
    double last = -1;
    int crossings = 0;
    for (int k = frames.first + 1; k < frames.end; ++k) {
        const double before = Mono(samples, k - 1);
        const double now = Mono(samples, k);
        if (before < 0 && now >= 0) {
            // Places the crossing between two frames on a straight line: from -0.25 to 0.75 it
            // lies a quarter of a frame after the first.
            const double at = k - 1 + before / (before - now);
            if (crossings == 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    // Crossings enclose one wave fewer than their number: 8 of them over 763.6 frames are 7 waves,
    // or 440 Hz. With fewer than two there is no pitch, and 0 fails any comparison with a real
    // one.
    return crossings < 2 ? 0 : (crossings - 1) * kSoundRate / (last - first);
}

double BalanceAt(const std::vector<float>& samples, SoundWindow where)
{
    const Frames frames = FramesOf(samples, where);
    return 20 * std::log10(ChannelRms(samples, frames, 1) / ChannelRms(samples, frames, 0));
}

double StrengthAt(const std::vector<float>& samples, SoundWindow where, double frequency)
{
    const Frames frames = FramesOf(samples, where);
    const double w = 2 * std::numbers::pi * frequency / kSoundRate;
    const int length = frames.end - frames.first;
    double s1 = 0;
    double s2 = 0;
    double weights = 0;
    for (int k = 0; k < length; ++k) {
        // A Hann window, so that a strong tone far off leaks little into the frequency measured.
        const double weight = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * k / std::max(1, length - 1));
        weights += weight;
        const double s0 = weight * Mono(samples, frames.first + k) + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Rounding can take this slightly below 0, hence the limit before the root. Twice the
    // magnitude over the sum of the weights gives a sine's own amplitude back, whatever the
    // window's length.
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return weights == 0 ? 0 : 2 * std::sqrt(std::max(0.0, power)) / weights;
}

double RmsAt(const std::vector<float>& samples, SoundWindow where)
{
    const Frames frames = FramesOf(samples, where);
    double sum = 0;
    for (int k = frames.first; k < frames.end; ++k)
        sum += Mono(samples, k) * Mono(samples, k);
    return std::sqrt(sum / std::max(1, frames.end - frames.first));
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}
