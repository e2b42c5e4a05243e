#pragma once

#include <vector>

#include "game/data/enums/attack_enums.h"
#include "game/data/enums/equipment_enums.h"

namespace game {

// What a weapon algorithm does with one skill, as far as a combo has to allow for it.
struct SkillUse {
  enum class Where { Anywhere, CombosOnly, FinishersOnly };

  AttackSkill skill{};
  // It sends a projectile that lands a queued hit.
  bool delivers = false;
  Where where = Where::Anywhere;
};

// The skills that the class's algorithm acts on; those of `NON_WEAPON` are the kicks.
[[nodiscard]] std::vector<SkillUse> SkillsOf(EquipmentType type);

}  // namespace game
