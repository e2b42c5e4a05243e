/*
 * Tabulates, by weapon class, the skills that combos and finishers may use. The combo check reads
 * the table both ways: a step whose skill is absent or in the wrong place is refused, and a listed
 * skill that no step uses is reported. So an entry and the combos have to change together.
 */
#include "game/combat/checks/class_skills.h"

namespace game {

std::vector<SkillUse> SkillsOf(EquipmentType type) {
  using enum AttackSkill;
  using enum SkillUse::Where;
  constexpr bool kDelivers = true;
  switch (type) {
    case EquipmentType::Sword_And_Shield:
      // With None listed, a step whose skill is None passes the lookup for this class; in the
      // others it is refused.
      return {{None},
              {Melee_Ice_Exp},
              {Melee_Stab},
              {Melee_Slash},
              {Melee_Lightning},
              {Range_Multi_ThunderStrike},
              {Range_Shield, kDelivers, CombosOnly}};
    case EquipmentType::Wand:
      return {{Melee_Ice_Exp},
              {Melee_Lightning},
              {Range_Ice_Bullet, kDelivers},
              {Range_SpiritBomb, kDelivers},
              {Range_Meterio, kDelivers, CombosOnly},
              {Range_CircleFinalLaser, kDelivers, FinishersOnly}};
    case EquipmentType::Gun:
      return {{Range_Laser_Bullet, kDelivers}, {Range_Laser_Forward_Bullet, kDelivers}};
    case EquipmentType::Katana:
      // Range_JudgmentSlash delivers nothing, so the combo check accepts it as a ranged step only
      // with ignoreCallHit set.
      return {{Melee_Stab},
              {Melee_Slash},
              {Melee_LastBreath},
              {Range_JudgmentSlash, false, FinishersOnly},
              {Range_Tempest, kDelivers, FinishersOnly}};
    case EquipmentType::Bow:
      return {{Range_Arrow, kDelivers},
              {Range_Air_Arrow, kDelivers},
              {Range_Piercing_Arrow, kDelivers},
              {Range_Volley_Arrow, kDelivers},
              {Range_Rain_Arrow, kDelivers, CombosOnly}};
    case EquipmentType::Gauntlet:
      return {{Melee_Punch},
              {Melee_Punch_Simple},
              {Melee_Ground_Crack},
              {Melee_Grab, false, FinishersOnly},
              {Melee_Grab_END, false, FinishersOnly}};
    case EquipmentType::Dual_Sword:
      return {{Melee_Stab}, {Melee_Slash}, {Melee_WhirlWind}, {Range_Throw_Sword, kDelivers, FinishersOnly}};
    case EquipmentType::Dagger:
      return {{Melee_Slash},
              {Melee_GhostMovementSlash},
              {Melee_GhostMovementStab},
              {Range_Shuriken, kDelivers, CombosOnly}};
    case EquipmentType::Heavy_Weapon:
      return {{Melee_Slash}, {Melee_WhirlWind}, {Melee_Power_Slash}};
    case EquipmentType::NON_WEAPON:
      return {{Melee_Punch}, {Melee_Punch_Simple}};
    // An empty list makes the combo check refuse any skill for such a type.
    default:
      return {};
  }
}

}  // namespace game
