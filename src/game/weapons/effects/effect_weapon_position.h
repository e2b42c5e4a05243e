#pragma once

#include "game/prelude.h"

namespace game {

// Where a melee effect goes, in the attacking fighter's own space.
struct EffectWeaponPosition {
  FIELDS(position, rotation)

  Vec3 position{};
  Vec3 rotation{};
};

// The poses of an attack state's effects: none at all, or one for each step.
struct EffectWeponExacly {
  FIELDS(effectPositionExacly)

  // Null when the step has no pose.
  [[nodiscard]] const EffectWeaponPosition* PoseOf(int step) const {
    return step < std::ssize(effectPositionExacly) ? &effectPositionExacly[step] : nullptr;
  }

  std::vector<EffectWeaponPosition> effectPositionExacly;
};

}  // namespace game
