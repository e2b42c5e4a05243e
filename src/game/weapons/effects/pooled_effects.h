// Taking and showing copies of pooled effects. A missing pool gives no copy, and showing no copy does nothing.
#pragma once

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
// At its plain size, turned any way.
void ShowSlashAt(Node* copy, Vec3 position);
// Plays it again even if it is showing.
void Replay(Node& effect);

}  // namespace game
