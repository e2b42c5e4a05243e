/*
 * Drives the SDL_mixer output through drivers picked per test, then asks SDL_mixer itself what is
 * playing, what is paused and how loud. The fixture writes a one-second clip into a temporary
 * folder, and its tests choose a driver before they build the output. The limiter is tested alone,
 * on a plain vector.
 */
#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "support/recording_audio.h"
#include "support/test_world.h"

namespace platform {
namespace {

using engine::VoiceId;

class SdlAudioOutputTest : public testing::Test {
 protected:
  SdlAudioOutputTest() { testing_support::WriteWav(folder.path / "hum.wav", 22050, 22050); }
  ~SdlAudioOutputTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  // SDL reads the hint while it opens audio, so this must come before the output is built. The
  // override priority beats SDL_AUDIODRIVER in the environment.
  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

  testing_support::TemporaryFolder folder;
};

TEST_F(SdlAudioOutputTest, WithoutADeviceItStillKnowsItsClips) {
  UseDriver("no-such-driver");
  SdlAudioOutput output(folder.path);
  output.Start(VoiceId{1}, "hum", 1, false);
  output.SetPaused(true);
  output.Stop(VoiceId{1});
  EXPECT_FALSE(output.HasDevice());
  EXPECT_EQ(output.ClipLength("hum"), 1.0f);
}

TEST_F(SdlAudioOutputTest, LookingForADeviceSaysNothing) {
  UseDriver("alsa");
  testing::internal::CaptureStderr();
  const SdlAudioOutput output(folder.path);
  std::fputs("afterwards", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "afterwards");
}

// The peak of 3 needs a gain of kCeiling / 3, which brings the next 0.5 down to about 0.167 or
// less. A gain that sprang back at once would break the bound of 0.2.
TEST(LimiterTest, HoldsAPileUpUnderFullScaleAndThenLetsGo) {
  std::vector<float> mix(44100, 0.5f);
  mix[1] = -3;
  Limiter().Apply(mix);
  EXPECT_EQ(mix.front(), 0.5f);
  EXPECT_FLOAT_EQ(mix[1], -Limiter::kCeiling);
  EXPECT_LT(mix[2], 0.2f);
  EXPECT_EQ(mix.back(), 0.5f);
}

TEST_F(SdlAudioOutputTest, EachVoiceHasAChannelThatAStaleIdCannotReach) {
  UseDriver("dummy");
  SdlAudioOutput output(folder.path);
  ASSERT_TRUE(output.HasDevice());
  output.Start(VoiceId{1}, "hum", 1, true);
  output.Stop(VoiceId{1});
  output.Start(VoiceId{2}, "hum", 0.5f, true);
  output.Start(VoiceId{3}, "missing", 1, true);
  // Voice 2 has taken over channel 0 from voice 1, so neither call may silence it or change its
  // half volume.
  output.Stop(VoiceId{1});
  output.SetGain(VoiceId{1}, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

  output.SetPaused(true);
  output.Start(VoiceId{4}, "hum", 1, true);
  EXPECT_EQ(Mix_Paused(-1), 2);
  output.SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlAudioOutputTest, OneLongClipIsStreamedAndASecondStillPlays) {
  UseDriver("dummy");
  testing_support::WriteWav(folder.path / "tune.wav", 22050, 20 * 22050, /*withOddChunk=*/false);
  SdlAudioOutput output(folder.path);
  output.SetPaused(true);
  output.Start(VoiceId{1}, "tune", 1, true);
  output.SetGain(VoiceId{1}, 0.5f);
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  output.SetPaused(false);
  // Voice 1 holds the single music stream, so this one goes to a channel. Mix_Playing leaves music
  // out and counts this voice and the hum.
  output.Start(VoiceId{2}, "tune", 1, true);
  output.Start(VoiceId{3}, "hum", 1, true);
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Playing(-1), 2) << "going over the budget cuts no sound off";

  output.Stop(VoiceId{1});
  EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace platform
