#pragma once

#include <vector>

// What is heard in interleaved stereo samples (left, right) at kSoundRate,
// measured over a window of `window` seconds centred at `at` seconds.
struct SoundWindow {
    double at;
    double window = 0.02;
};

// The pitch, from the upward zero crossings of left plus right (for a voice
// without harmonics).
double PitchAt(const std::vector<float>& samples, SoundWindow where);
// Right against left, in dB: above 0 on the right.
double BalanceAt(const std::vector<float>& samples, SoundWindow where);
// The amplitude of one frequency in left plus right (Goertzel).
double StrengthAt(const std::vector<float>& samples, SoundWindow where, double frequency);
// The root mean square of left plus right.
double RmsAt(const std::vector<float>& samples, SoundWindow where);
// The largest magnitude of any sample.
float Peak(const std::vector<float>& samples);
