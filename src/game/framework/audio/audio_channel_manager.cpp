/*
 * Keeps lists of audio sources by channel name, and finds out whether a channel is busy by asking
 * its sources at that moment.
 */
#include "game/framework/audio/audio_channel_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(AudioChannelManager);

void AudioChannelManager::RegisterChannel(const std::string& channel, AudioSource* audioSource) {
  // Dropping an earlier entry first keeps a source from standing twice in one channel.
  UnregisterChannel(channel, audioSource);
  channelMap[channel].emplace_back(audioSource);
}

void AudioChannelManager::UnregisterChannel(const std::string& channel, AudioSource* audioSource) {
  // The emptied list stays in the map, so a channel whose sources have all left counts as idle,
  // not as unknown.
  std::erase(channelMap[channel], audioSource);
}

bool AudioChannelManager::IsChannelPlaying(const std::string& channel) const {
  const auto sources = channelMap.find(channel);
  return sources == channelMap.end() ||
         std::ranges::any_of(sources->second, [](const AudioSource* source) { return source && source->IsPlaying(); });
}

}  // namespace game
