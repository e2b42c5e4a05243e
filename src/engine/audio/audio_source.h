#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_name.h"
#include "engine/scene/component.h"

namespace engine {

enum class VoiceId : std::uint64_t;

// Plays clips, by name, for as long as it is enabled on an active node.
class AudioSource : public Component {
 public:
  FIELDS(clip, group, volume, loop, playOnEnable)

  // Plays `clip` from its start, in place of its own earlier playing.
  void Play();
  // Plays a clip once, over whatever is playing.
  void PlayOneShot(std::string_view oneShot);
  void Stop();
  [[nodiscard]] bool IsPlaying() const;

  ClipName clip;
  AudioGroup group = AudioGroup::Sfx;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  VoiceId StartVoice(std::string_view name, bool looping);

  VoiceId clipVoice{};
  std::vector<VoiceId> voices;
};

}  // namespace engine
