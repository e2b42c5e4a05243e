/*
 * Keeps its source in the channel while enabled. A request made while the channel is busy is
 * dropped, not queued.
 */
#include "game/framework/audio/sfx_single_channel_player.h"

#include "engine/audio/audio_source.h"
#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "game/framework/audio/audio_channel_manager.h"

namespace game {

REGISTER_COMPONENT(SfxSingleChannelPlayer, ACTION(Play));

void SfxSingleChannelPlayer::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void SfxSingleChannelPlayer::Play() {
  // Its own source is in the channel too, so a sound still playing is not restarted.
  if (!AudioChannelManager::Ins()->IsChannelPlaying(channel)) audioSource->Play();
}

void SfxSingleChannelPlayer::OnEnable() { AudioChannelManager::Ins()->RegisterChannel(channel, audioSource); }

void SfxSingleChannelPlayer::OnDisable() {
  // Allows for there being no manager any more, in which case there is no list to leave.
  if (AudioChannelManager* channels = AudioChannelManager::Ins()) channels->UnregisterChannel(channel, audioSource);
}

}  // namespace game
