#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays its source only while no source of its channel is playing.
class SfxSingleChannelPlayer : public Component {
 public:
  FIELDS(channel, audioSource)
  void AfterRead(const Reader& in) const;

  void Play();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string channel;
  Ref<AudioSource> audioSource;
};

}  // namespace game
