/*
 * Tests playback against an output that records what was started, stopped and at which gain, so no
 * sound device is needed. Voices run on real time as frames pass, while volumes reach the output
 * through the mixer's groups. Clip lengths come from the headers of WAV files in a folder.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/recording_audio.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing_support::RecordingAudio;

class AudioTest : public testing_support::WorldTest {
 protected:
  AudioTest() { Provide<AudioOutput>(output); }

  RecordingAudio& output = PerRun<RecordingAudio>();
  Audio& Sound() { return PerRun<Audio>(); }
};

TEST(SoundFolderTest, ReadsLengthsFromHeadersAndKnowsNoBrokenFile) {
  const testing_support::TemporaryFolder folder;
  // 11025 frames at 22050 a second last 0.5 seconds.
  testing_support::WriteWav(folder.path / "half.wav", 22050, 11025);
  testing_support::WriteWav(folder.path / "cut.wav", 22050, 11025);
  // Thirty bytes end within the 44 that a plain WAV header takes, so no length can be read.
  std::filesystem::resize_file(folder.path / "cut.wav", 30);

  SoundFolder sounds(folder.path);
  EXPECT_EQ(sounds.LengthOf("half"), 0.5f);
  EXPECT_EQ(sounds.LengthOf("cut"), std::nullopt);
  EXPECT_EQ(sounds.LengthOf("missing"), std::nullopt);
}

TEST_F(AudioTest, AVoiceEndsOnRealTimeUnlessItLoopsOrIsHeld) {
  // With game time standing still, only real time can end a voice.
  Time::SetScale(0);
  const VoiceId once = Sound().Play("tap");
  const VoiceId looping = Sound().Play("tap", {.loop = true});
  Sound().SetPaused(true);
  Sound().SetSuspended(true);
  Sound().SetSuspended(false);
  RunSeconds(1);
  EXPECT_TRUE(output.isPaused) << "coming back from the background must not lift the game's own pause";
  EXPECT_TRUE(Sound().IsPlaying(once));

  Sound().SetPaused(false);
  // The paused second did not count, so the voice ends only within these 0.6 seconds.
  RunSeconds(0.6f);
  EXPECT_FALSE(Sound().IsPlaying(once));
  EXPECT_TRUE(Sound().IsPlaying(looping));
  EXPECT_EQ(Sound().Play("unknown"), VoiceId::None);
}

TEST_F(AudioTest, AGroupsVolumeReachesItsOwnVoices) {
  Sound().Play("tune", {.group = AudioGroup::Music, .volume = 0.5f});
  Sound().Play("hit");
  Sound().mixer.SetVolume("MusicVolume", -20);
  RunFrames(1);
  // -20 decibels is a factor of 0.1, and 0.5 * 0.1 = 0.05. The voice was already playing when the
  // volume changed.
  EXPECT_FLOAT_EQ(output.gains["tune"], 0.05f);
  EXPECT_EQ(output.gains["hit"], 1);

  Sound().mixer.SetVolume("SfxVolume", AudioMixer::kSilence);
  Sound().Play("tap");
  // No frame has run since Play, so the group's volume must apply from the start.
  EXPECT_EQ(output.gains["tap"], 0);
}

TEST_F(AudioTest, ASourceRestartsItsClipKeepsItsOneShotsAndFallsSilentWhenHidden) {
  Node& node = Spawn(R"({"AudioSource": {"clip": "tune", "playOnEnable": true}})");
  AudioSource& source = *node.Get<AudioSource>();
  source.PlayOneShot("hit");
  source.Play();
  EXPECT_THAT(output.stopped, ElementsAre("tune"));

  node.SetActive(false);
  // Playing while hidden does nothing, so the list of started sounds ends with the earlier
  // restart.
  source.Play();
  EXPECT_THAT(output.started, ElementsAre("tune", "hit", "tune"));
  EXPECT_THAT(output.stopped, ElementsAre("tune", "hit", "tune"));
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
