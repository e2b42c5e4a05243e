/*
 * Plays clips through the given source or, without one, straight through the engine's audio.
 * Single-channel players share one set of sound names for the run, so a mark set by one player
 * holds back the others.
 */
#include "game/framework/audio/sfx_player.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/named_events.h"

namespace game {
namespace {

// The sounds that count as playing on some single-channel player.
struct PlayingMarks {
  std::set<std::string> playings;
};

}  // namespace

REGISTER_COMPONENT(SfxPlayer, ACTION(OnSfx), ACTION(PlayOnShot));

float SfxPlayer::Play(std::string_view sfxName) {
  // The mute test comes first, so that a muted player leaves no mark behind.
  if (mute || !EnsureSingleChannel()) return 0;
  const std::string_view clip = NameOrDefault(sfxName);
  const std::optional<float> length = PerRun<Audio>().ClipLength(clip);
  if (!length) return 0;

  if (audioSource) {
    audioSource->clip = ClipName(clip);
    audioSource->Play();
  } else {
    PerRun<Audio>().Play(clip);
  }
  return *length;
}

void SfxPlayer::PlayOnShot(std::string_view sfxName) {
  // Neither looks at the single-channel marks nor sets one.
  if (!mute && audioSource) audioSource->PlayOneShot(NameOrDefault(sfxName));
}

std::optional<std::string> SfxPlayer::AudioClip() const {
  return PerRun<Audio>().ClipLength(soundName.Text()) ? std::optional(soundName.Text()) : std::nullopt;
}

void SfxPlayer::OnCreate() {
  for (const SfxPlayerConfig& config : sfxPlayerConfigs) {
    NamedEvents::Listen(config.eventName, {this, [this, sound = config.soundName.Text()] {
                                             // Listening starts at creation and `OnDisable` does
                                             // not end it, so each event has to test the node.
                                             if (GetNode().IsActive()) Play(sound);
                                           }});
  }
}

void SfxPlayer::OnEnable() {
  if (autoPlay) OnSfx();
}

void SfxPlayer::OnDisable() {
  // Only a loop is stopped here, but the mark is released either way.
  if (IsLooping()) audioSource->Stop();
  ReleaseMark();
}

std::string_view SfxPlayer::NameOrDefault(std::string_view sfxName) const {
  return sfxName.empty() ? soundName.Text() : sfxName;
}

bool SfxPlayer::IsLooping() const { return audioSource && audioSource->loop; }

bool SfxPlayer::EnsureSingleChannel() {
  if (!singleChannel) return true;
  std::set<std::string>& playings = PerRun<PlayingMarks>().playings;
  // The mark goes by `soundName`, whatever name `Play` was given. While a 2-second clip holds its
  // mark, a request after 1 second is turned away, even on the same player.
  if (playings.contains(soundName.Text())) return false;

  // A mark is set only where something will clear it: the end of the clip, or this player being disabled.
  const std::optional<float> length = PerRun<Audio>().ClipLength(soundName.Text());
  if (!length || !IsRunning()) return true;
  playings.insert(soundName.Text());
  holdsMark = true;
  // A loop outlasts its clip's length, so it gets no timed release and keeps its mark until
  // `OnDisable`.
  if (!IsLooping()) markRelease = executer.DelayExecute(*length, [this] { ReleaseMark(); });
  return true;
}

void SfxPlayer::ReleaseMark() {
  // A timer left over from this mark could otherwise clear a later one too early.
  executer.StopExecute(markRelease);
  // Only the player that set the mark may erase it; otherwise disabling one that was refused would
  // free a sound still playing elsewhere.
  if (std::exchange(holdsMark, false)) PerRun<PlayingMarks>().playings.erase(soundName.Text());
}

}  // namespace game
