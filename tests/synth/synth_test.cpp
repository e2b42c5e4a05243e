/*
 * Tests the synthesizer in two ways: recipes written as JSON are rendered in memory and measured,
 * and finished sound files are read back from disk. The helpers turn samples into numbers such as
 * peak, level and cycle count, which the tests hold against bounds. Levels are in decibels, where
 * a constant 1.0 would be 0.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <numeric>
#include <span>

#include "engine/content/codec.h"
#include "engine/storage/files.h"
#include "synth/render.h"

namespace synth {
namespace {

namespace fs = std::filesystem;
using Span = std::span<const float>;

constexpr std::size_t kHeaderBytes = 44;

Recipe RecipeOf(std::string_view json) {
  Recipe recipe;
  engine::ReadJsonText(json, "recipe", engine::Reader::Mode::Strict, [&](const auto& in) { ReadValue(recipe, in); });
  return recipe;
}

// The 16-bit samples are interleaved: even ones go to the first channel, odd ones to the second.
// The header is skipped unread.
Stereo ReadClip(const fs::path& file) {
  const std::string bytes = engine::ReadFile(file).value();
  Stereo sound;
  for (std::size_t i = 0; kHeaderBytes + 2 * i < bytes.size(); ++i) {
    std::int16_t sample = 0;
    std::memcpy(&sample, &bytes[kHeaderBytes + 2 * i], sizeof sample);
    sound[i % 2].push_back(static_cast<float>(sample) / INT16_MAX);
  }
  return sound;
}

fs::path SoundsFolder() { return fs::canonical("/proc/self/exe").parent_path() / "../share/matchstick/sounds"; }

Span Between(const Samples& samples, double from, double to) {
  return Span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

float Peak(Span samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

// Takes the mean power: a constant 0.1 gives 10 * log10(0.01) = -20, and pure silence gives minus
// infinity.
double Decibels(Span samples) {
  return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double LoudestDecibels(Samples samples) {
  const std::size_t window = SampleCount(0.15);
  // The added zeros let even a clip shorter than the window fill one, so it still gets measured.
  samples.resize(samples.size() + window);
  double loudest = -100;
  for (std::size_t i = 0; i + window < samples.size(); i += window / 4) {
    loudest = std::max(loudest, Decibels(Span(samples).subspan(i, window)));
  }
  return loudest;
}

// Counts rises through zero, one per cycle of a plain wave, so 2 s at 220 Hz give about 440.
int Cycles(Span samples) {
  int cycles = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  return cycles;
}

TEST(SynthTest, AScorePlaysItsPitchesHoldsAndRests) {
  const Samples left = Render(RecipeOf(R"({"reverb": {"mix": 0},
                                           "parts": [{"voice": [{}], "notes": ["A3 - |", ". C#5"]}]})"))[0];
  EXPECT_NEAR(Cycles(Between(left, 0, 2)), 440, 1);
  // Starting 0.2 s into the rest leaves the held note time to fade.
  EXPECT_LT(Peak(Between(left, 2.2, 3)), 0.001f);
  EXPECT_NEAR(Cycles(Between(left, 3, 4)), 554, 1);
}

TEST(SynthTest, ATunesTailRingsOnOverItsStart) {
  const Samples left = Render(RecipeOf(R"({"reverb": {"mix": 0}, "sections": [
      {"beats": 2, "parts": [{"voice": [{"length": 1.5}], "notes": ". x"}]}]})"))[0];
  ASSERT_EQ(left.size(), SampleCount(2));
  // The note starts at 1 s and lasts 1.5 s, so its last 0.5 s runs past the end at 2 s and must
  // sound at the start instead.
  EXPECT_NEAR(Decibels(Between(left, 0, 0.4)), Decibels(Between(left, 1.5, 1.9)), 0.1);
}

TEST(SynthTest, NoiseIsTheSameEveryTime) {
  const Recipe recipe = RecipeOf(R"({"parts": [{"voice": [{"wave": "Noise", "length": 0.1}]}]})");
  EXPECT_TRUE(Render(recipe) == Render(recipe));
}

TEST(SynthTest, AFaultyRecipeIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "either parts or sections"},
      {R"({"parts": [{"voice": [{"pitch": [200, 0]}]}]})", "above zero"},
      {R"({"parts": [{"voice": [{}], "notes": "A4 H4"}]})", "\"H4\" is no note"},
      {R"({"sections": [{"beats": 4, "parts": [{"voice": [{}], "notes": "x . x"}]}]})", "do not fill"}};
  for (const auto& [json, reason] : cases) {
    EXPECT_THAT([&] { RecipeOf(json); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(reason)));
  }
}

TEST(RenderedSoundsTest, EveryClipIsCleanAndEvenlyLoud) {
  ASSERT_FALSE(fs::is_empty(SoundsFolder()));
  for (const fs::path& file : fs::directory_iterator(SoundsFolder())) {
    SCOPED_TRACE(file.stem());
    for (const Samples& samples : ReadClip(file)) {
      ASSERT_FALSE(samples.empty());
      EXPECT_LT(Peak(samples), 0.86f);
      EXPECT_NEAR(LoudestDecibels(samples), -20, 8);
      EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002) << "offset";
      // The theme need not begin and end in silence; how its ends meet is tested below.
      if (file.stem() == "Theme") continue;
      EXPECT_NEAR(samples.front(), 0, 0.001);
      EXPECT_LT(Peak(Span(samples).last(SampleCount(0.001))), 0.001f);
      // A clip under 0.2 s is searched over its first half only, which also keeps the range inside
      // it.
      EXPECT_GT(Peak(Between(samples, 0, std::min(0.1f, SecondsOf(samples.size() / 2)))), 0.005f) << "starts late";
    }
  }
}

TEST(RenderedSoundsTest, TheThemeIsLongNeverDropsOutAndJoinsUp) {
  for (const Samples& samples : ReadClip(SoundsFolder() / "Theme.wav")) {
    const float seconds = SecondsOf(samples.size());
    ASSERT_GE(seconds, 45);
    for (int second = 1; second < seconds; ++second) {
      EXPECT_NEAR(Decibels(Between(samples, second - 1, second)), -20, 7) << "at " << second << " s";
    }
    Samples steps(SampleCount(0.005));
    std::adjacent_difference(samples.end() - std::ssize(steps), samples.end(), steps.begin());
    // The jump from the last sample back to the first may not exceed the largest step within the
    // final 5 ms. The first entry of steps is a copied sample, not a difference, so it is left
    // out.
    EXPECT_LE(std::abs(samples.front() - samples.back()), Peak(Span(steps).subspan(1)));
  }
}

}  // namespace
}  // namespace synth
