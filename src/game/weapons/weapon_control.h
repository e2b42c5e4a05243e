#pragma once

#include <memory>

#include "game/data/enums/attack_enums.h"
#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace engine {
class Collider;
class MeshRenderer;
class SwingTrail;
struct Material;
}  // namespace engine

namespace game {

class BaseWeapon;
class BowString;
class PlayerController;
class Pool;
class SpecialEquipment;
struct ComboFXConfig;
struct EffectWeaponPosition;

// The root of a weapon model, and all that its fighter knows of it. It hands each request to the algorithm of the
// weapon's class; before the first `Equip` there is none, and the requests do nothing.
class WeaponControl : public Component {
 public:
  FIELDS(muzzleFlash, bulletPoolName, impact, allPart, coll, weaponTrail, specialEquip, dissovleMat, equipmentType)

  void AfterRead(const Reader& in) const;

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
  // Takes a second for each part. A later call stops a running dissolve, which then never calls back, though the part
  // it was on still gets to its end. Growing in, on a model with no dissolve material, is never cut short.
  void RunDissovle(bool isShow, Callback<> callback);
  [[nodiscard]] const std::vector<Ref<MeshRenderer>>& MeshFilters() const { return allPart; }

  EquipmentType equipmentType = EquipmentType::Sword_And_Shield;
  // Where its effects start.
  Ref<Node> muzzleFlash;
  // Its own pools, in the order of its algorithm's slots. An empty name leaves a slot empty.
  std::vector<std::string> bulletPoolName;
  // Whether it has one chooses the kind of attack, and each algorithm answers only one kind.
  Ref<Node> impact;
  Ref<SpecialEquipment> specialEquip;
  Shared<Material> dissovleMat;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void SetColliderEnabled(bool isOn);
  void Scale(bool isShow, Callback<> callback);
  // Dissolves the parts from `index` on, one after another, while `run` is the latest dissolve.
  void Dissovle(std::size_t index, int run, bool isShow, Callback<> callback);

  std::vector<Ref<MeshRenderer>> allPart;
  Ref<Collider> coll;
  Ref<SwingTrail> weaponTrail;

  std::unique_ptr<BaseWeapon> weapon;
  std::vector<Ref<Pool>> poolBullet;
  Ref<PlayerController> owner;
  Ref<BowString> bowString;
  // What the model looks like when no dissolve is under way.
  std::vector<Material> ownMaterials;
  Vec3 ownScale = kOne;
  // The dissolves are tweens, since they must go on while the model is thrown and so hidden. Each is numbered, and a
  // part belongs to the latest one that has reached it.
  int dissolveRun = 0;
  std::vector<int> partRun;
  // The running shrink of a model with no dissolve material.
  Tween tween;
};

}  // namespace game
