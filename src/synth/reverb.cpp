/*
 * Gives a sound the answer of a room. For each side, six echo lines run side by side on the dry
 * sound and add up, then three diffusers in a row smear the echoes, and the filtered result is
 * mixed back in. The right side's delays are 30 samples longer, which makes the two sides differ.
 */
#include "synth/reverb.h"

namespace synth {
namespace {

// In samples; primes, so that the echoes seldom fall together.
constexpr std::array<std::size_t, 6> kEchoDelays{1051, 1201, 1327, 1459, 1613, 1777};
constexpr std::array<std::size_t, 3> kDiffusionDelays{541, 353, 127};
constexpr std::size_t kSideSpread = 30;
constexpr float kDiffusion = 0.6f;
constexpr float kTailDecibels = -60;
// The room answers only the middle: low notes would muddy it and high ones hiss.
constexpr float kLowestAnswer = 300;
constexpr float kHighestAnswer = 6000;

void AddEchoes(Samples& wet, Samples source, std::size_t delay, float tailSeconds) {
  // Sets the loss of each round so that the echoes are 60 dB down after `tailSeconds`: a delay of
  // 1051 samples and a tail of 0.35 s give about -4.1 dB, or 0.62.
  const float feedback = GainOfDecibels(kTailDecibels * SecondsOf(delay) / tailSeconds);
  for (std::size_t i = delay; i < source.size(); ++i) {
    const float echo = feedback * source[i - delay];
    // Written back into the copy, so that an echo is itself echoed one delay later; `wet` gets the
    // echoes without the dry sound.
    source[i] += echo;
    wet[i] += echo;
  }
}

void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The slot holds what was stored `delay` samples ago, and must be read before the next line
    // overwrites it.
    const float delayed = line[i % delay];
    line[i % delay] = samples[i] + kDiffusion * delayed;
    samples[i] = delayed - kDiffusion * line[i % delay];
  }
}

void AddRoom(Samples& dry, const Reverb& reverb, std::size_t spread) {
  // Makes room for the tail first, since the echoes only fill samples that exist.
  dry.resize(dry.size() + SampleCount(reverb.seconds));
  Samples wet(dry.size());
  for (const std::size_t delay : kEchoDelays) AddEchoes(wet, dry, delay + spread, reverb.seconds);
  for (const std::size_t delay : kDiffusionDelays) Diffuse(wet, delay + spread);
  Filter lowCut(Pass::High, kLowestAnswer);
  Filter highCut(Pass::Low, kHighestAnswer);
  for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += reverb.mix * highCut(lowCut(wet[i]));
}

}  // namespace

void AddReverb(Stereo& sound, const Reverb& reverb) {
  AddRoom(sound[0], reverb, 0);
  AddRoom(sound[1], reverb, kSideSpread);
}

}  // namespace synth
