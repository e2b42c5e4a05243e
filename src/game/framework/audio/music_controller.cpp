/*
 * Runs one player for the menu and one for the game, and stops the other before starting either.
 * The two switches live in the saved user data; the setters write them there first and then pass
 * them on to the mixer groups.
 */
#include "game/framework/audio/music_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/settings/sound_setting.h"
#include "game/framework/audio/audio_mixer_controller.h"
#include "game/framework/helpers/list_ext.h"

namespace game {
namespace {

constexpr float kSfxSwitchDelay = 1;
constexpr float kMusicFadeSeconds = 0.2f;

void PlayTrack(AudioSource& player, const MusicConfig& track) {
  player.clip = track.audioClip;
  player.Play();
}

}  // namespace

REGISTER_COMPONENT(MusicController, ACTION(SetMusicOn), ACTION(SetSfxOn), ACTION(PlayMenuMusic), ACTION(StopMenuMusic));

void MusicController::AfterRead(const Reader& in) const {
  UnsetReference::Refuse(*this, in, {"menuMusicMixer", "ingameSfxMixer"});
}

bool MusicController::IsMusicOn() const { return BasicUserData::Ins()->musicOn; }

bool MusicController::IsSfxOn() const { return BasicUserData::Ins()->soundOn; }

void MusicController::SetMusicOn(bool isOn) {
  BasicUserData::Ins()->musicOn = isOn;
  // The choice is already saved by now, so it is kept even where no mixer group is set.
  if (!musicGroupMixer) return;
  if (isOn) {
    musicGroupMixer->ToUnmute(kMusicFadeSeconds);
  } else {
    musicGroupMixer->ToMute(kMusicFadeSeconds);
  }
}

void MusicController::SetSfxOn(bool isOn) {
  BasicUserData::Ins()->soundOn = isOn;
  if (!sfxGroupMixer) return;
  if (isOn) {
    // The effects switch at once, while the music fades over 0.2 seconds.
    sfxGroupMixer->Unmute();
  } else {
    sfxGroupMixer->Mute();
  }
}

void MusicController::PlayMenuMusic() {
  StopIngameMusic();
  const std::vector<MusicConfig>& tracks = SoundSetting::Ins()->menuMusics;
  if (tracks.empty()) return;
  // Sets the switch to the value it already has, to bring the mixer group in line with the saved
  // choice.
  SetMusicOn(IsMusicOn());
  if (!menuMusicPlayer->IsPlaying()) PlayTrack(*menuMusicPlayer, *ListExt::Random(tracks));
}

void MusicController::StopMenuMusic() { menuMusicPlayer->Stop(); }

void MusicController::PlayIngameMusic() {
  // With no track chosen yet there is nothing to repeat; the random choice also stops the menu
  // music.
  if (!InGameMusicConfig()) return PlayRandomIngameMusic();
  StopMenuMusic();
  // `PlayTrack` gave the player its clip when the track was chosen, so it only has to start again.
  ingameMusicPlayer->Play();
  CancelWinningMusic();
}

void MusicController::PlayRandomIngameMusic() {
  StopMenuMusic();
  // Pointers into the settings let the last choice be passed along as the one to avoid; it is null
  // the first time.
  const std::vector<const MusicConfig*> tracks =
      ListExt::Map(SoundSetting::Ins()->ingameMusics, [](const MusicConfig& track) { return &track; });
  if (tracks.empty()) return;
  if (!ingameMusicPlayer->IsPlaying()) {
    inGameMusicConfig = *ListExt::Random(tracks, {inGameMusicConfig});
    PlayTrack(*ingameMusicPlayer, *inGameMusicConfig);
  }
  CancelWinningMusic();
}

void MusicController::StopIngameMusic() {
  ingameMusicPlayer->Stop();
  CancelWinningMusic();
}

void MusicController::OnCreate() {
  // Applies the saved effects switch one second after creation. The saved music switch is applied
  // by `PlayMenuMusic` instead.
  executer.DelayExecute(kSfxSwitchDelay, [this] { SetSfxOn(IsSfxOn()); });
  GetNode().KeepAcrossScenes();
}

// Emptying the id as it is used keeps a later cancel from naming the same call again.
void MusicController::CancelWinningMusic() { executer.StopExecute(std::exchange(winningMusicInvokeId, {})); }

}  // namespace game
