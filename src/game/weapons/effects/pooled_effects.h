// Taking and showing copies of pooled effects. A missing pool gives no copy, and showing no copy does nothing.
#pragma once

#include "game/data/enums/sound_event.h"
#include "game/prelude.h"

namespace game {

class Pool;

[[nodiscard]] Pool* FindPool(std::string_view name);

// The pool's next copy, hidden, so that showing it plays it from the start.
[[nodiscard]] Node* TakeCopy(Pool* pool);
[[nodiscard]] Node* TakeCopy(std::string_view poolName);

void ShowAt(Node* copy, Vec3 position);
void ShowAt(Node* copy, Vec3 position, Vec3 forward);
// Makes it a child of `parent`, at the size it has now.
void ShowUnder(Node* copy, Node& parent, Vec3 localPosition = kZero, Vec3 localEuler = kZero);
// Plays it again even if it is showing.
void Replay(Node& effect);

// Three whole-degree angles below 180.
[[nodiscard]] Vec3 RandomSlashAngles();

// The first overlaps other sounds; the second replaces the last attack sound.
void RaiseOneShotSound(SoundEvent sound);
void RaiseAttackSound(SoundEvent sound);

}  // namespace game
