#pragma once

#include <memory>

#include "game/data/enums/attack_enums.h"
#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace engine {
class Collider;
class MeshRenderer;
class SwingTrail;
}  // namespace engine

namespace game {

class BaseWeapon;
class PlayerController;
class SpecialEquipment;
struct ComboFXConfig;
struct EffectWeaponPosition;

// The root of a weapon model, and all that its fighter knows of it. It hands each request to the algorithm of the
// weapon's class; before the first `Equip` there is none, and the requests do nothing.
class WeaponControl : public Component {
 public:
  WeaponControl();
  ~WeaponControl() override;

  // Makes a new algorithm, with no effect table.
  void Equip(PlayerController& newOwner);
  void UpdateFX(const Shared<ComboFXConfig>& comboFXConfig);
  // Forgets the pools that the weapon has drawn on.
  void LoadAction();
  // Returns them.
  void RemoveAction();

  void PrepareAttack(AttackSkill attackSkill);
  // Shows one attack step. `effectExaclyPosition` may be null.
  void FireAttack(AttackSkill attackSkill, AttackDirection attackDirection,
                  const EffectWeaponPosition* effectExaclyPosition, bool isFinishHit, bool isThrowWeapon,
                  float timeThrowWeapon);
  // Ends the effects of one step.
  void HideEffect();
  // Ends the effects of a combo.
  void ReleaseBullet();
  void Restart();

  void ActiveRender(bool isActive);
  // Takes a second for each part. A later call replaces a running one, which then never calls back.
  void RunDissovle(bool isShow, Callback<> callback);
  [[nodiscard]] const std::vector<Ref<MeshRenderer>>& MeshFilters() const { return allPart; }

  EquipmentType equipmentType = EquipmentType::Sword_And_Shield;

 private:
  std::vector<Ref<MeshRenderer>> allPart;
};

}  // namespace game
