/*
 * Turns mute, unmute and fade requests into writes to one mixer parameter. A fade writes through
 * the immediate `SetVolume` too, once for each value its tween gives.
 */
#include "game/framework/audio/audio_mixer_controller.h"

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace game {

REGISTER_COMPONENT(AudioMixerController, ACTION(Mute), ACTION(Unmute));

void AudioMixerController::SetVolume(float val) { PerRun<Audio>().mixer.SetVolume(volumeParam, val); }

void AudioMixerController::SetVolume(float value, float duration) {
  // Otherwise the earlier tween could go on writing the same parameter beside the new one.
  fade.Kill();
  // Starting from the current volume lets a fade that is reversed halfway turn back from the level
  // it had reached.
  fade = TweenValue(this, GetVolume(), value, duration, [this](float volume) { SetVolume(volume); });
}

float AudioMixerController::GetVolume() const { return PerRun<Audio>().mixer.Volume(volumeParam).value_or(0); }

void AudioMixerController::Mute() { SetVolume(AudioMixer::kSilence); }

void AudioMixerController::Unmute() { SetVolume(AudioMixer::kFullVolume); }

void AudioMixerController::ToMute(float duration) { SetVolume(AudioMixer::kSilence, duration); }

void AudioMixerController::ToUnmute(float duration) { SetVolume(AudioMixer::kFullVolume, duration); }

}  // namespace game
