/*
 * Checks what content says about a sound while it is read, and works out where a glide stands at a
 * given moment. The renderer divides by many of these values and repeats scores by their steps
 * without checks of its own, so the rules here are what it relies on.
 */
#include "synth/recipe.h"

#include "engine/content/codec.h"

namespace synth {

using engine::Reader;

void Glide::ReadFrom(const Reader& in) {
  // A single number becomes a glide of one point, which stays constant.
  points = in.IsList() ? in.As<std::vector<float>>() : std::vector{in.As<float>()};
  in.Require(!points.empty() && std::ranges::min(points) > 0, "needs frequencies above zero");
}

float Glide::At(float progress) const {
  const float place = progress * static_cast<float>(points.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  // Catches both a glide of one point and progress at or past the end, where there is no next
  // point.
  if (index + 1 >= points.size()) return points.back();
  // Moves by equal ratios and not equal differences, so a glide sounds even: from 200 to 800,
  // halfway gives 200 * 4^0.5 = 400.
  return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

void Tone::AfterRead(const Reader& in) const {
  // An absent length or half-life counts as 1 and passes.
  in.Require(attack > 0 && release > 0 && length.value_or(1) > 0 && halfLife.value_or(1) > 0 && at >= 0,
             "times must be above zero");
  in.Require(!partials.empty() && std::ranges::min(partials) > 0, "needs partials above zero");
  for (const FilterSweep& filter : filters) in.Require(filter.resonance > 0, "a resonance must be above zero");
}

void Part::AfterRead(const Reader& in) const {
  in.Require(!voice.empty(), "needs a voice");
  in.Require(perBeat > 0 && stretch > 0 && at >= 0, "times must be above zero");
  in.Require(std::abs(pan) <= 1, "pan goes from -1 to 1");
}

void Section::AfterRead(const Reader& in) const {
  in.Require(beats > 0, "needs beats");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Four beats at 2 steps a beat make 8 steps: a score of 4 fits twice, and one of 3 leaves 2
    // over.
    const bool fits = beats * parts[i].perBeat % parts[i].notes.steps == 0;
    in.Member("parts").At(i).Require(fits, "its notes do not fill the section a whole number of times");
  }
}

void Reverb::AfterRead(const Reader& in) const { in.Require(seconds > 0, "seconds must be above zero"); }

void Recipe::AfterRead(const Reader& in) const {
  // True when exactly one of the two lists has entries.
  in.Require(parts.empty() != sections.empty(), "needs either parts or sections");
  in.Require(tempo > 0, "the tempo must be above zero");
}

}  // namespace synth
