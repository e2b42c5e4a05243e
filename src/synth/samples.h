/*
 * Holds the sample format and the conversions between the units of recipes and those of the
 * signal.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// One channel; full scale is 1.
using Samples = std::vector<float>;
// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

// Rounds to the nearest sample. Takes a double, because a float would lose single samples late in
// a long tune.
[[nodiscard]] inline std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }
[[nodiscard]] inline float SecondsOf(std::size_t samples) { return static_cast<float>(samples) / kSampleRate; }
[[nodiscard]] inline float GainOfDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
// Twelve semitones double the frequency, and -12 halve it.
[[nodiscard]] inline float RatioOfSemitones(float semitones) { return std::exp2(semitones / 12); }

}  // namespace synth
