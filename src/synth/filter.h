/*
 * Filters a signal one sample at a time. SetCutoff turns a frequency into two coefficients, and
 * each call then updates two state values that carry the signal's past. A filter therefore belongs
 * to one signal, and its cutoff may change between samples without a reset.
 */
#pragma once

#include <algorithm>

#include "engine/core/enum.h"
#include "synth/samples.h"

namespace synth {

ENUM(Pass, Low, Band, High);

// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
 public:
  static constexpr float kFlat = 0.707f;

  Filter(Pass pass, float cutoff, float resonance = kFlat) : pass(pass), damping(1 / resonance) { SetCutoff(cutoff); }

  void SetCutoff(float hertz) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
    // it, which is 19845 Hz.
    slope = std::tan(kTau / 2 * std::min(hertz / kSampleRate, kHighestCutoff));
    scale = 1 / (1 + slope * (slope + damping));
  }

  float operator()(float input) {
    // Solves the feedback loop in one step: `scale` accounts for the part of this sample's band
    // and low outputs that feeds back into `high`.
    const float high = (input - (damping + slope) * bandState - lowState) * scale;
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // The band's peak is 1 / damping, so this brings it to 1 at any resonance.
    if (pass == Pass::Band) return band * damping;
    return pass == Pass::Low ? low : high;
  }

 private:
  static constexpr float kHighestCutoff = 0.45f;  // Of the sample rate.

  Pass pass;
  float damping;
  float slope = 0;
  float scale = 0;
  float bandState = 0;
  float lowState = 0;
};

}  // namespace synth
