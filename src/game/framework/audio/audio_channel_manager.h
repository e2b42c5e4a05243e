#pragma once

#include <map>

#include "game/framework/singleton/singleton.h"

namespace engine {
class AudioSource;
}

namespace game {

// Named channels of audio sources, for sounds that must not overlap one another.
class AudioChannelManager : public SingletonMono<AudioChannelManager> {
 public:
  void RegisterChannel(const std::string& channel, AudioSource* audioSource);
  void UnregisterChannel(const std::string& channel, AudioSource* audioSource);
  // A channel that nobody has ever named counts as playing.
  [[nodiscard]] bool IsChannelPlaying(const std::string& channel) const;

 private:
  std::map<std::string, std::vector<Ref<AudioSource>>> channelMap;
};

}  // namespace game
