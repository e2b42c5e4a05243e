/*
 * Sends the game's music, sound and haptic classes through a test world and judges sound by what a
 * recording output took down: the clips started, the clips stopped and the gain of each. The
 * fixture provides that output and a small sound setting before a test spawns its nodes. Tests
 * move time on with RunSeconds, which lets them place a call just before or just after a clip or
 * an interval ends.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/content_check.h"
#include "engine/ui/label.h"
#include "engine/ui/named_events.h"
#include "engine/ui/toggle.h"
#include "game/data/save/basic_user_data.h"
#include "game/framework/audio/audio_channel_manager.h"
#include "game/framework/audio/music_controller.h"
#include "game/framework/audio/sfx_player.h"
#include "game/framework/audio/sfx_single_channel_player.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/haptics/haptic_source.h"
#include "support/recording_audio.h"
#include "support/test_world.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing_support::RecordingAudio;

class GameAudioTest : public testing_support::WorldTest {
 protected:
  GameAudioTest() {
    Provide<AudioOutput>(output);
    WriteContent("SoundSetting", R"({"menuMusics": [{"audioClip": "tune"}],
                                     "ingameMusics": [{"audioClip": "march"}, {"audioClip": "hit"}]})");
  }

  MusicController& BootScenesController() {
    return *Prefab("scenes/Boot").Template().Find("MusicController")->Instantiate().Get<MusicController>();
  }

  SfxPlayer& SingleChannel(const std::string& sound, bool loop = false) {
    constexpr std::string_view kPlayer = R"({{"AudioSource": {{"loop": {}}},
        "SfxPlayer": {{"singleChannel": true, "soundName": "{}", "audioSource": "."}}}})";
    return *Spawn(fmt::format(kPlayer, loop, sound)).Get<SfxPlayer>();
  }

  RecordingAudio& output = PerRun<RecordingAudio>();
};

TEST_F(GameAudioTest, TheContentCheckNamesEachClipWithoutARecipe) {
  // Click and Hurt1 must pass without a line. The expected order is fixed too: clips in prefabs
  // come before the names handed in.
  WriteContent("prefabs/bell", R"({"AudioSource": {"clip": "Dong"}, "SfxPlayer": {"soundName": "Click"}})");
  (void)Prefab("prefabs/bell").Template();
  ContentProblems problems;
  CheckClipsHaveRecipes(problems, {"Hurt1", "Hurt9"});
  EXPECT_THAT(problems.Lines(), ElementsAre(R"(prefabs/bell.json: the clip "Dong" has no recipe)",
                                            R"(sounds: the clip "Hurt9" has no recipe)"));
}

TEST_F(GameAudioTest, TheMusicSwitchFadesATrackThatGoesOnPlaying) {
  MusicController& music = BootScenesController();
  music.PlayMenuMusic();
  const float audible = output.gains["tune"];
  ASSERT_GT(audible, 0);
  music.SetMusicOn(false);
  RunSeconds(0.3f);
  EXPECT_EQ(output.gains["tune"], 0);
  EXPECT_FALSE(BasicUserData::Ins()->musicOn);

  // Switches back in mid-fade. The gain has to return to the level in `audible`, so an overtaken
  // fade may not leave its own end value, and the running track may not be started again.
  music.SetMusicOn(true);
  music.SetMusicOn(false);
  RunSeconds(0.1f);
  music.SetMusicOn(true);
  music.PlayMenuMusic();
  RunSeconds(0.3f);
  EXPECT_EQ(output.gains["tune"], audible);
  EXPECT_THAT(output.started, ElementsAre("tune"));
}

TEST_F(GameAudioTest, TheStoredSoundSwitchReachesTheMixerAfterASecond) {
  BasicUserData::Ins()->soundOn = false;
  BootScenesController();
  RunSeconds(1.1f);
  EXPECT_EQ(PerRun<Audio>().mixer.Gain(AudioGroup::Sfx), 0);
}

TEST_F(GameAudioTest, ARandomTrackIsNeverTheLastOne) {
  MusicController& music = BootScenesController();
  // Each round asks twice, yet eight starts are expected in all: the second call finds a track
  // running and starts nothing. With two tracks, no equal neighbours means that they strictly
  // alternate.
  for (int i = 0; i < 8; ++i) {
    music.PlayRandomIngameMusic();
    music.PlayRandomIngameMusic();
    music.StopIngameMusic();
  }
  ASSERT_EQ(output.started.size(), 8u);
  EXPECT_EQ(std::ranges::adjacent_find(output.started), output.started.end());
  music.PlayIngameMusic();
  EXPECT_EQ(output.started[8], output.started[7]);
}

TEST_F(GameAudioTest, AToggleShowsAndSetsItsSwitch) {
  HapticManager::Ins()->SwitchHaptic();
  // Haptics were switched off above, and that state overrules the `isOn` given here, hence the
  // label "Off".
  const Node& node = Spawn(R"({"Toggle": {"isOn": true}, "UIHapticToggle": {"useText": true, "text": "State"},
                               "/State": {"Label": {}}})");
  const Label& label = *node.GetInChildren<Label>();
  EXPECT_EQ(label.Text(), "Off");
  node.Get<Toggle>()->Click();
  EXPECT_EQ(label.Text(), "On");
  EXPECT_TRUE(HapticManager::Ins()->IsHapticAvailable());
}

TEST_F(GameAudioTest, APlayerPlaysWhenEnabledAndOnEventsUnlessMuted) {
  SfxPlayer& player = *Spawn(R"({"AudioSource": {}, "SfxPlayer": {"soundName": "tap", "autoPlay": true,
      "audioSource": ".", "sfxPlayerConfigs": [{"soundName": "hit", "eventName": "Won"}]}})")
                           .Get<SfxPlayer>();
  NamedEvents::Raise("Won");
  player.PlayOnShot("tune");
  EXPECT_EQ(player.Play("unknown"), 0);
  player.mute = true;
  player.PlayOnShot();
  EXPECT_EQ(player.Play(), 0);
  EXPECT_THAT(output.started, ElementsAre("tap", "hit", "tune"));
  // Only "tap" is cut off. The one-shot, the unknown name and muting all leave "hit" running.
  EXPECT_THAT(output.stopped, ElementsAre("tap"));
}

TEST_F(GameAudioTest, ASingleChannelSoundNeverOverlapsItself) {
  SfxPlayer& first = SingleChannel("hit");
  SfxPlayer& second = SingleChannel("hit");
  EXPECT_EQ(first.Play(), 2);
  RunSeconds(1.9f);
  // Refused although "tap" is not playing: the player's own soundName, "hit", is what is held, for
  // the 2 seconds of its clip.
  EXPECT_EQ(second.Play("tap"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(second.Play(), 2);
}

TEST_F(GameAudioTest, ASingleChannelNameIsNeverSilencedForGood) {
  SfxPlayer& clipless = SingleChannel("unknown");
  // A name without a clip has no length to wait for, so this call must not hold the name.
  clipless.Play();
  EXPECT_EQ(clipless.Play("tap"), 0.5f);

  for (const bool loop : {false, true}) {
    const std::string sound = loop ? "march" : "tune";
    SfxPlayer& hidden = SingleChannel(sound, loop);
    SfxPlayer& other = SingleChannel(sound);
    hidden.Play();
    // The plain clip is caught 1 second into its 10. The looping one is tried after 11 seconds,
    // past its length, and must still hold the name.
    RunSeconds(loop ? 11 : 1);
    EXPECT_EQ(other.Play(), 0);
    hidden.GetNode().SetActive(false);
    // Hiding the node frees the name, and a Play on the hidden node must not take it again.
    hidden.Play();
    EXPECT_EQ(other.Play(), 10);
  }
}

TEST_F(GameAudioTest, AChannelLetsOneSourcePlayAtATime) {
  constexpr std::string_view kPlayer =
      R"({"AudioSource": {"clip": "tap"}, "SfxSingleChannelPlayer": {"channel": "coins", "audioSource": "."}})";
  // A channel that no source has used yet reports itself as playing, but the first Play still goes
  // through.
  EXPECT_TRUE(AudioChannelManager::Ins()->IsChannelPlaying("coins"));
  Spawn(kPlayer).Get<SfxSingleChannelPlayer>()->Play();
  auto& second = *Spawn(kPlayer).Get<SfxSingleChannelPlayer>();
  second.Play();
  EXPECT_EQ(output.started.size(), 1u);
  RunSeconds(0.6f);
  second.Play();
  EXPECT_EQ(output.started.size(), 2u);

  EXPECT_THAT([&] { Spawn(R"({"SfxSingleChannelPlayer": {"channel": "coins"}})"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("needs audioSource")));
}

struct CountingHaptics : Haptics {
  void Play(HapticType /*type*/) override { ++count; }
  void Vibrate() override { ++count; }
  int count = 0;
};

TEST_F(GameAudioTest, HapticsKeepToTheirIntervalAndTheSwitch) {
  auto& motor = PerRun<CountingHaptics>();
  Provide<Haptics>(motor);
  auto& source = *Spawn(R"({"HapticSource": {"type": "HeavyImpact"}})").Get<HapticSource>();
  // The calls fall at 0, 0.5 and 1.2 seconds, and only the one at 0.5 is dropped. The last wait of
  // 2 seconds outlasts the interval, so that afterwards the switch alone holds the motor back.
  for (const float wait : {0.5f, 0.7f, 2.0f}) {
    source.DoHaptic();
    RunSeconds(wait);
  }
  EXPECT_EQ(motor.count, 2);

  HapticManager::Ins()->SwitchHaptic();
  source.DoHaptic();
  HapticManager::Ins()->DoVibrate();
  EXPECT_EQ(motor.count, 2);

  // A clock set back an hour does not hold the source silent for that hour.
  HapticManager::Ins()->SwitchHaptic();
  PerRun<VirtualClock>().start = PerRun<VirtualClock>().start - TimeSpan::FromHours(1);
  // The first call plays and starts the interval afresh from the earlier time; the second falls
  // inside it, so the count rises by one.
  source.DoHaptic();
  source.DoHaptic();
  EXPECT_EQ(motor.count, 3);
}

}  // namespace
}  // namespace game
