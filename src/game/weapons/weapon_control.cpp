/*
 * Passes a fighter's requests on to the algorithm of the weapon's class, and shows or hides the
 * weapon model. Creation resolves the pools and remembers each part's own look and the model's
 * scale; equipping then hands the pools to the algorithm, so it has to follow creation. An attack
 * switches the collider on, and releasing the bullets switches it off again. Showing and hiding
 * run apart from the algorithm, either as a chain of dissolves over the parts, told apart by run
 * numbers, or as one change of scale.
 */
#include "game/weapons/weapon_control.h"

#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/physics/collider.h"
#include "engine/scene/moved_reference.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/framework/pools/pool.h"
#include "game/weapons/algorithms/bow_weapon_alglothirm.h"
#include "game/weapons/algorithms/dagger_weapon_algorithm.h"
#include "game/weapons/algorithms/gauntlet_weapon_alglothirm.h"
#include "game/weapons/algorithms/gun_weapon_algorithm.h"
#include "game/weapons/algorithms/katana_weapon_alglothirm.h"
#include "game/weapons/algorithms/sword_weapon_algorithm.h"
#include "game/weapons/algorithms/swung_weapon_algorithms.h"
#include "game/weapons/algorithms/unarmed_algorithms.h"
#include "game/weapons/algorithms/wand_weapon_alglothirm.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/gear/bow_string.h"
#include "game/weapons/gear/special_equipment.h"

namespace game {
namespace {

// In seconds, and for each part in turn when dissolving: a model of three parts takes 3 s. A
// change of scale takes it once for the whole model.
constexpr float kDissolveTime = 1;

// Null for a member that is no class of weapon.
std::unique_ptr<BaseWeapon> MakeAlgorithm(EquipmentType type) {
  switch (type) {
    case EquipmentType::Sword_And_Shield:
      return std::make_unique<SwordWeaponAlgorithm>();
    case EquipmentType::Wand:
      return std::make_unique<WandWeaponAlglothirm>();
    case EquipmentType::Gun:
      return std::make_unique<GunWeaponAlgorithm>();
    case EquipmentType::Katana:
      return std::make_unique<KatanaWeaponAlglothirm>();
    case EquipmentType::Bow:
      return std::make_unique<BowWeaponAlglothirm>();
    case EquipmentType::Gauntlet:
      return std::make_unique<GauntletWeaponAlglothirm>();
    case EquipmentType::Dual_Sword:
      return std::make_unique<DualWeaponAlglothirm>();
    case EquipmentType::Dagger:
      return std::make_unique<DaggerWeaponAlgorithm>();
    case EquipmentType::Heavy_Weapon:
      return std::make_unique<HeavyWeaponAlglothirm>();
    case EquipmentType::Super_Boss:
      return std::make_unique<SuperBossWeaponAlgorithm>();
    case EquipmentType::NON_WEAPON:
      return std::make_unique<NonWeaponAlglothirm>();
    default:
      return nullptr;
  }
}

}  // namespace

REGISTER_COMPONENT(WeaponControl);

void WeaponControl::AfterRead(const Reader& in) const {
  // Only an algorithm aims from the muzzle; a model of no class has none.
  in.Require(muzzleFlash || !MakeAlgorithm(equipmentType), "needs muzzleFlash");
  // Both come back below the model once an attack is over.
  MovedReference::Refuse(in, "impact", impact, &GetNode());
  MovedReference::Refuse(in, "specialEquip", specialEquip ? specialEquip->trans.Get() : nullptr, &GetNode());
}

// Both are defaulted here, where `BaseWeapon` is complete, as the `unique_ptr` needs in order to
// delete it.
WeaponControl::WeaponControl() = default;
WeaponControl::~WeaponControl() = default;

void WeaponControl::Equip(PlayerController& newOwner) {
  SetColliderEnabled(false);
  owner = &newOwner;
  // A type with no class leaves `weapon` as it was, so a model that never had an algorithm stops
  // at the next line, with only its collider and owner set.
  if (std::unique_ptr<BaseWeapon> algorithm = MakeAlgorithm(equipmentType)) weapon = std::move(algorithm);
  if (!weapon) return;

  if (bowString) {
    bowString->SetUp(newOwner.EquipPositionWeapon(BodyPartPos::HAND_MIDDLE_RIGHT));
    bowString->ReleaseAttackEquip();
  }
  weapon->weaponTrail = weaponTrail;
  weapon->specialEquip = specialEquip;
  weapon->poolBullet = poolBullet;
  weapon->SetTrail(false);
}

void WeaponControl::UpdateFX(const Shared<ComboFXConfig>& comboFXConfig) {
  if (weapon) weapon->FXConfig = comboFXConfig;
}

void WeaponControl::LoadAction() {
  if (weapon) weapon->Load();
}

void WeaponControl::RemoveAction() {
  if (weapon) weapon->Remove();
}

void WeaponControl::PrepareAttack(AttackSkill attackSkill) {
  if (weapon) weapon->OnPrepare(attackSkill, *muzzleFlash, impact, *owner);
}

void WeaponControl::FireAttack(AttackSkill attackSkill, AttackDirection attackDirection,
                               const EffectWeaponPosition* effectExaclyPosition, bool isFinishHit, bool isThrowWeapon,
                               float timeThrowWeapon) {
  SetColliderEnabled(true);
  // The collider is on by now, so a weapon without an algorithm, or a fighter without an enemy,
  // goes without the effects only.
  if (!weapon || !owner->enemy) return;
  const WeaponAttack attack{attackSkill, *muzzleFlash, *owner, effectExaclyPosition, isFinishHit};
  // A throw is asked about first, so it wins even on a weapon that has an `impact`, which then
  // travels along in the `ThrowAttack`.
  if (isThrowWeapon) {
    MeshRenderer* firstPart = allPart.empty() ? nullptr : allPart.front().Get();
    weapon->OnAttack(ThrowAttack{attack, impact, GetNode(), timeThrowWeapon, firstPart});
  } else if (impact) {
    weapon->OnAttack(ImpactAttack{attack, *impact, attackDirection});
  } else {
    weapon->OnAttack(attack);
  }
}

void WeaponControl::HideEffect() {
  if (!weapon) return;
  weapon->HideEffect();
  if (specialEquip) specialEquip->trans->SetParent(&GetNode());
  // A shot that is cut short never reaches the clip's own release.
  if (bowString) bowString->ReleaseAttackEquip();
}

// The collider is off once the combo is over, even on a weapon that has no algorithm to release.
void WeaponControl::ReleaseBullet() {
  if (weapon) weapon->ReleaseBullet(GetNode());
  SetColliderEnabled(false);
}

void WeaponControl::Restart() {
  if (weapon) weapon->SetTrail(false);
}

void WeaponControl::ActiveRender(bool isActive) {
  for (const Ref<MeshRenderer>& part : allPart) part->SetEnabled(isActive);
  if (bowString) bowString->SetVisible(isActive);
}

void WeaponControl::RunDissovle(bool isShow, Callback<> callback) {
  tween.Kill();
  if (!dissovleMat) return Scale(isShow, std::move(callback));
  // Parts come in one by one, so all are hidden first. A hiding leaves them visible until their
  // turn.
  if (isShow) ActiveRender(false);
  if (bowString) bowString->SetVisible(false);
  Dissovle(0, ++dissolveRun, isShow, std::move(callback));
}

void WeaponControl::OnCreate() {
  for (const std::string& name : bulletPoolName) poolBullet.emplace_back(FindPool(name));
  // Copied before a dissolve can replace the materials, since these are what a part gets back at
  // the end.
  for (const Ref<MeshRenderer>& part : allPart) ownMaterials.push_back(part->material);
  // Filled with zeros, while the first dissolve is number 1, so no part belongs to a run yet.
  partRun.resize(allPart.size());
  ownScale = GetNode().LocalScale();
  bowString = GetNode().GetInChildren<BowString>();
}

// These two may be hanging on a fighter, and would outlive the model there.
void WeaponControl::OnDestroy() {
  if (specialEquip) specialEquip->GetNode().Destroy();
  if (impact) impact->Destroy();
}

void WeaponControl::SetColliderEnabled(bool isOn) {
  if (coll) coll->SetEnabled(isOn);
}

void WeaponControl::Scale(bool isShow, Callback<> callback) {
  if (!isShow) {
    tween = TweenScale(GetNode(), kZero, kDissolveTime).OnComplete(std::move(callback));
    return;
  }
  GetNode().SetLocalScale(kZero);
  TweenScale(GetNode(), ownScale, kDissolveTime).OnComplete(std::move(callback));
}

void WeaponControl::Dissovle(std::size_t index, int run, bool isShow, Callback<> callback) {
  // Past the last part the chain is done, and only now does the string come back. A model with no
  // parts gets here at once and calls back within `RunDissovle`.
  if (index == ownMaterials.size()) {
    if (bowString) bowString->SetVisible(isShow);
    return callback();
  }

  MeshRenderer* part = allPart[index];
  // At 1 a part is dissolved away and at 0 it is whole, so showing runs from 1 to 0 and hiding
  // from 0 to 1.
  const float start = isShow ? 1 : 0;
  partRun[index] = run;
  // The dissolve material is copied for the part and takes on its texture and colour, so that the
  // part still looks like itself.
  part->material = *dissovleMat;
  part->material.mainTex = ownMaterials[index].mainTex;
  part->material.color = ownMaterials[index].color;
  part->material.dissolveValue = start;
  part->SetEnabled(true);

  // Say run 1 is hiding part 1 when run 2 starts at part 0. Part 1 still belongs to run 1, so it
  // gets its own material back and is disabled, but the chain ends there without a callback. Had
  // run 2 already reached part 1, run 1 would leave it alone.
  const auto next = [this, part, index, run, isShow, callback] {
    if (partRun[index] != run) return;
    part->material = ownMaterials[index];
    if (run == dissolveRun) {
      part->SetEnabled(isShow);
      return Dissovle(index + 1, run, isShow, callback);
    }
    // Stopped: the part is made whole, and a hiding still hides it.
    if (!isShow) part->SetEnabled(false);
  };
  TweenValue(part, start, 1 - start, kDissolveTime, [this, part, index, run](float value) {
    if (partRun[index] == run) part->material.dissolveValue = value;
  }).OnComplete({this, next});
}

}  // namespace game
