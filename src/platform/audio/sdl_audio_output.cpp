/*
 * Plays voices through SDL_mixer, either on a channel from a clip held in memory or through the
 * single music stream. A voice is found again by searching the table of channels and comparing it
 * with the stream; with no device both are empty, so stopping and gain changes find nothing to do.
 * Loaded clips stay cached until their total passes a budget, and then the ones not playing go.
 * The finished mix passes through the limiter on its way out.
 */
#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/muted_standard_error.h"
#include "platform/sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a hit is still heard as it lands.
constexpr int kChannelCount = 48;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
// A second of loaded sound takes a third of a megabyte.
constexpr float kLongClipSeconds = 10;
constexpr std::size_t kChunkBudgetBytes = 4 << 20;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; a gain outside that range is clamped.
int MixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The mix is in floats, where a sum beyond full scale survives until the limiter.
bool OpenDevice() {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames) == 0) return true;
  // Given back here, since the destructor quits the subsystem only when a device was opened.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool IsHeard(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    // A finished channel still names its last chunk, so `Mix_Playing` has to be asked as well. A
    // paused channel counts as playing.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

void LimitMix(void* limiter, Uint8* mix, int byteCount) {
  // The cast relies on the device being opened with `AUDIO_F32SYS`: 1024 stereo frames come as
  // 8192 bytes, or 2048 floats.
  static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), byteCount / sizeof(float)});
}

}  // namespace

struct SdlAudioOutput::Stream {
  engine::VoiceId voice;
  std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>> music;
};

SdlAudioOutput::SdlAudioOutput(std::filesystem::path soundFolder) : sounds(std::move(soundFolder)) {
  if (!OpenDevice()) return;
  Mix_SetPostMix(LimitMix, &limiter);
  voiceOfChannel.resize(Mix_AllocateChannels(kChannelCount));
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!HasDevice()) return;
  Mix_HaltChannel(kAllChannels);
  Mix_SetPostMix(nullptr, nullptr);
  // Chunks and stream are freed by hand, because as members they would otherwise outlive the mixer
  // closed below.
  chunks.clear();
  stream.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(engine::VoiceId voice, std::string_view clip, float gain, bool loop) {
  if (!HasDevice()) return;
  const bool isStreamed = sounds.LengthOf(clip) >= kLongClipSeconds && StartStream(voice, clip, gain, loop);
  if (!isStreamed) StartOnChannel(voice, clip, gain, loop);
}

bool SdlAudioOutput::StartStream(engine::VoiceId voice, std::string_view clip, float gain, bool loop) {
  // True also for paused music, so a paused stream keeps its place and the new clip goes to a
  // channel instead.
  if (Mix_PlayingMusic()) return false;
  Mix_Music* music = Mix_LoadMUS(sounds.PathOf(clip).c_str());
  if (!music) return false;
  stream = std::make_unique<Stream>(Stream{voice, decltype(Stream::music)(music)});
  Mix_VolumeMusic(MixerVolume(gain));
  Mix_PlayMusic(music, loop ? kForever : 0);
  if (paused) Mix_PauseMusic();
  return true;
}

void SdlAudioOutput::StartOnChannel(engine::VoiceId voice, std::string_view clip, float gain, bool loop) {
  Mix_Chunk* chunk = Load(clip);
  const int channel = Mix_GroupAvailable(kAllChannels);
  // With every channel busy the new sound is dropped, and none that is playing gets cut off.
  if (!chunk || channel < 0) return;

  // The volume comes first, or a muted voice could be heard for one buffer.
  Mix_Volume(channel, MixerVolume(gain));
  Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
  if (paused) Mix_Pause(channel);
  voiceOfChannel[channel] = voice;
}

void SdlAudioOutput::Stop(engine::VoiceId voice) {
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  // Freeing the music also stops it.
  if (IsStreamed(voice)) stream.reset();
}

void SdlAudioOutput::SetGain(engine::VoiceId voice, float gain) {
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(gain));
  if (IsStreamed(voice)) Mix_VolumeMusic(MixerVolume(gain));
}

void SdlAudioOutput::SetPaused(bool isPaused) {
  // Kept for sounds that start during the pause: they are started and paused at once, and the
  // resume sets them going.
  paused = isPaused;
  if (!HasDevice()) return;
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

bool SdlAudioOutput::IsStreamed(engine::VoiceId voice) const { return stream && stream->voice == voice; }

Mix_Chunk* SdlAudioOutput::Load(std::string_view clip) {
  auto loaded = chunks.find(clip);
  if (loaded == chunks.end()) {
    // Done before the new clip goes in, which is not playing yet and would be dropped with the
    // silent ones. A file that cannot be loaded stays as a null entry, so it is not read again on
    // each start.
    FreeSilentChunksOverBudget();
    loaded = chunks.emplace(clip, Chunk(Mix_LoadWAV(sounds.PathOf(clip).c_str()), Mix_FreeChunk)).first;
  }
  return loaded->second.get();
}

void SdlAudioOutput::FreeSilentChunksOverBudget() {
  std::size_t bytes = 0;
  for (const auto& [clip, chunk] : chunks) bytes += chunk ? chunk->alen : 0;
  if (bytes > kChunkBudgetBytes) std::erase_if(chunks, [](const auto& entry) { return !IsHeard(entry.second.get()); });
}

std::optional<int> SdlAudioOutput::ChannelOf(engine::VoiceId voice) const {
  const auto found = std::ranges::find(voiceOfChannel, voice);
  if (found == voiceOfChannel.end()) return std::nullopt;
  return static_cast<int>(found - voiceOfChannel.begin());
}

}  // namespace platform
