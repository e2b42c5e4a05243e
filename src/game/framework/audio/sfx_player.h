#pragma once

#include "engine/audio/clip_name.h"
#include "game/framework/timing/executer.h"

namespace engine {
class AudioSource;
}

namespace game {

// A sound to play whenever a named event is raised (see `NamedEvents`).
struct SfxPlayerConfig {
  FIELDS(soundName, eventName)

  ClipName soundName;
  std::string eventName;
};

// Plays short sounds by name: on request, when enabled, or on named events. An empty name stands for `soundName`.
class SfxPlayer : public Component {
 public:
  FIELDS(singleChannel, soundName, autoPlay, playByEvent, audioSource, sfxPlayerConfigs, mute)

  // Replaces what the source was playing. Gives the clip's length in seconds, or 0 when nothing was played.
  float Play(std::string_view sfxName = {});
  // Plays over whatever the source is playing; needs a source.
  void PlayOnShot(std::string_view sfxName = {});
  void OnSfx(std::string_view name = {}) { Play(name); }
  // The clip of `soundName`, if there is one.
  [[nodiscard]] std::optional<std::string> AudioClip() const;

  bool mute = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] std::string_view NameOrDefault(std::string_view sfxName) const;
  [[nodiscard]] bool IsLooping() const;
  // False while `soundName` counts as playing on any single-channel player; else marks it so.
  bool EnsureSingleChannel();
  void ReleaseMark();

  bool singleChannel = false;
  ClipName soundName;
  bool autoPlay = false;
  bool playByEvent = false;
  Ref<AudioSource> audioSource;
  std::vector<SfxPlayerConfig> sfxPlayerConfigs;
  bool holdsMark = false;
  InvokeId markRelease;
  Executer executer{this};
};

}  // namespace game
