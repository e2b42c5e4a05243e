#pragma once

#include "game/framework/singleton/singleton.h"
#include "game/framework/timing/executer.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioMixerController;
struct MusicConfig;

// Plays the background music, and applies the player's music and sound switches to the mixer. A switch only mutes
// its group: the music goes on beneath it.
class MusicController : public SingletonMono<MusicController> {
 public:
  FIELDS(musicGroupMixer, menuMusicMixer, sfxGroupMixer, ingameSfxMixer, menuMusicPlayer, ingameMusicPlayer)
  void AfterRead(const Reader& in) const;

  [[nodiscard]] bool IsMusicOn() const;
  [[nodiscard]] bool IsSfxOn() const;
  void SetMusicOn(bool isOn);
  void SetSfxOn(bool isOn);

  // Lets a menu track that is playing go on.
  void PlayMenuMusic();
  void StopMenuMusic();
  // Plays the in-game track chosen last again, or chooses the first.
  void PlayIngameMusic();
  // Chooses another in-game track, unless one is playing.
  void PlayRandomIngameMusic();
  void StopIngameMusic();

  // A pending delayed music call, which the in-game operations cancel.
  [[nodiscard]] const InvokeId& WinningMusicInvokeId() const { return winningMusicInvokeId; }
  void SetWinningMusicInvokeId(InvokeId id) { winningMusicInvokeId = std::move(id); }
  [[nodiscard]] const MusicConfig* InGameMusicConfig() const { return inGameMusicConfig; }

 private:
  void OnCreate() override;
  void CancelWinningMusic();

  Ref<AudioMixerController> musicGroupMixer;
  Ref<AudioMixerController> menuMusicMixer;
  Ref<AudioMixerController> sfxGroupMixer;
  Ref<AudioMixerController> ingameSfxMixer;
  Ref<AudioSource> menuMusicPlayer;
  Ref<AudioSource> ingameMusicPlayer;
  InvokeId winningMusicInvokeId;
  // Into `SoundSetting`, which lasts for the run.
  const MusicConfig* inGameMusicConfig = nullptr;
  Executer executer{this};
};

}  // namespace game
