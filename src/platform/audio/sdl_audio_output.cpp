#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a hit is still heard as it lands.
constexpr int kChannelCount = 48;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int MixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioOutput::SdlAudioOutput(std::filesystem::path soundFolder) : sounds(std::move(soundFolder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  voiceOfChannel.resize(Mix_AllocateChannels(kChannelCount));
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!HasDevice()) return;
  Mix_HaltChannel(kAllChannels);
  chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(engine::VoiceId voice, std::string_view clip, float gain, bool loop) {
  if (!HasDevice()) return;
  Mix_Chunk* chunk = Load(clip);
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (chunk == nullptr || channel < 0) return;

  // The volume comes first, or a muted voice could be heard for one buffer.
  Mix_Volume(channel, MixerVolume(gain));
  Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
  if (paused) Mix_Pause(channel);
  voiceOfChannel[channel] = voice;
}

void SdlAudioOutput::Stop(engine::VoiceId voice) {
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void SdlAudioOutput::SetGain(engine::VoiceId voice, float gain) {
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(gain));
}

void SdlAudioOutput::SetPaused(bool isPaused) {
  paused = isPaused;
  if (!HasDevice()) return;
  if (paused) {
    Mix_Pause(kAllChannels);
  } else {
    Mix_Resume(kAllChannels);
  }
}

Mix_Chunk* SdlAudioOutput::Load(std::string_view clip) {
  auto loaded = chunks.find(clip);
  if (loaded == chunks.end()) {
    loaded = chunks.emplace(clip, Chunk(Mix_LoadWAV(sounds.PathOf(clip).c_str()), Mix_FreeChunk)).first;
  }
  return loaded->second.get();
}

std::optional<int> SdlAudioOutput::ChannelOf(engine::VoiceId voice) const {
  const auto found = std::ranges::find(voiceOfChannel, voice);
  if (found == voiceOfChannel.end()) return std::nullopt;
  return static_cast<int>(found - voiceOfChannel.begin());
}

}  // namespace platform
