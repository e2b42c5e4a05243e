/*
 * Brings a fighter into a known state for a level, a replay or a showcase. Both `SetUp` overloads
 * go through the same steps: reset, then body, then weapon and combos, with the last step left out
 * when no variant is given. `ResetSetUp` and `BreakOff` both begin with `CancelPendingActions`, so
 * that nothing started earlier acts on the fresh state. The reset leaves the character controller
 * off, and `ActiveFirstMove` turns it on again.
 */
#include "game/combat/fighter/player_controller.h"

#include "engine/graphics/camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/moved_reference.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/weapon_loader.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/weapons/effects/ghost_effect.h"
#include "game/weapons/effects/hit_fx_manager.h"

namespace game {

PlayerController::PlayerController() : weaponLoader(std::make_unique<WeaponLoader>(*this)) {}

// Defined here because `WeaponLoader` is only forward-declared in the header, and its `unique_ptr`
// needs the whole type to delete it.
PlayerController::~PlayerController() = default;

// Both stand-off points are moved below the fighter when it comes to life.
void PlayerController::AfterRead(const Reader& in) const {
  MovedReference::Refuse(in, "offsetObject", offsetObject, &GetNode());
  MovedReference::Refuse(in, "halfPointOffsetObject", halfPointOffsetObject, &GetNode());
}

void PlayerController::OnCreate() { CreateStandOffPoints("Half Des Point", 2); }

void PlayerController::CreateStandOffPoints(const std::string& halfPointName, float halfPointThirds) {
  Node& self = GetNode();
  // Changes the field in place, so this must run only once for a fighter: with a direction of -1,
  // a second call would flip the offset back.
  offsetDistance *= static_cast<float>(ToInt(direction));

  if (!offsetObject) offsetObject = &Node::Create("DesPoint");
  offsetObject->SetParent(&self);
  // Set as a world position after the parenting; the half point below is then worked out from the
  // local position that results.
  offsetObject->SetPosition(self.Position() - offsetDistance);

  if (!halfPointOffsetObject) halfPointOffsetObject = &Node::Create(halfPointName);
  halfPointOffsetObject->SetParent(&self);
  // With "DesPoint" at a local x of -3 and 2 thirds, the half point lies at -2.
  halfPointOffsetObject->SetLocalPosition(offsetObject->LocalPosition() / 3.f * halfPointThirds);
}

void PlayerController::SetUp(const WeaponData& weaponData, int indexWeaponLoad, PlayerController& opponent,
                             SkinData* skin, std::int64_t hp, std::int64_t atkDamage, int layer, bool isResetSetUp,
                             bool isHumanBoss) {
  // `IsDead` is read before `SetUpBody` refills the health, so the animator's reset still learns
  // whether the fighter was down.
  ResetSetUp(isResetSetUp, playerHealth->IsDead());
  SetUpBody(opponent, skin, hp, atkDamage, layer, isHumanBoss);
  // `std::ssize` is signed, so the comparison also holds for an index of -1, which means no
  // variant.
  if (indexWeaponLoad < 0 || indexWeaponLoad >= std::ssize(weaponData.weapons)) return;
  SetEquipmentClass(weaponData.equipmentType);
  LoadWeapon(weaponData, indexWeaponLoad, layer, nullptr);
  ReloadDataCombo();
}

void PlayerController::SetUp(const WeaponData& weaponData, const EquipmentData* equipmentData,
                             PlayerController& opponent, SkinData* skin, std::int64_t hp, std::int64_t atkDamage,
                             int layer, bool isResetSetUp, bool isHumanBoss) {
  // Only this overload switches the avatar's camera off; the fighter may have none.
  if (captureCam) captureCam->GetNode().SetActive(false);
  ResetSetUp(isResetSetUp, playerHealth->IsDead());
  SetUpBody(opponent, skin, hp, atkDamage, layer, isHumanBoss);
  if (!equipmentData) return;
  SetEquipmentClass(weaponData.equipmentType);
  LoadWeapon(weaponData, *equipmentData, layer, nullptr, false);
  ReloadDataCombo();
}

void PlayerController::SetUpBody(PlayerController& opponent, SkinData* skin, std::int64_t hp,
                                 std::int64_t /*atkDamage*/, int layer, bool isHumanBoss) {
  isCanRevive = true;
  EquipSkin(skin, layer, isHumanBoss);
  playerHealth->SetUp(hp);
  ChangeExpression(ExpressionCharacter::NORMAL);
  susanoDefendObj->SetActive(false);
  HitFxManager::Instance()->ShowShieldEffect(false, this);
  enemy = &opponent;
}

void PlayerController::ResetLevel() {
  // Must come before `FullRestore`, after which `IsDead` would no longer tell how the last duel
  // ended.
  ResetSetUp(true, playerHealth->IsDead());
  isCanRevive = true;
  playerHealth->FullRestore();
  ChangeExpression(ExpressionCharacter::NORMAL);
  susanoDefendObj->SetActive(false);
  RestartWeapons();
}

// Works in two depths. Movement, queued ranged hits, collision and the showcase flags are always
// reset; the animator, the combat flags and the incoming combo only when `isResetSetUp` is set.
void PlayerController::ResetSetUp(bool isResetSetUp, bool isResetDeadState) {
  CancelPendingActions();
  rigid->SetKinematic(true);
  attackRangeInfoDatas.clear();
  ActiveCollisionHitPoint(false);
  characterController->SetEnabled(false);
  isReviewing = isReviewInShop = isIgnoreHIt = isFinishHit = isHalfMove = false;
  if (!isResetSetUp) return;

  playerDatabinding->ResetAll(isResetDeadState);
  isAttacking = isBlocking = isOpenStopRM = isHitting = false;
  // With no shares, `HasShareLeft` is false whatever `totalHitted` still holds, so a late hit
  // finds nothing to take.
  damagePerHit.clear();
  totalEnd = 0;
}

void PlayerController::CancelPendingActions() {
  // A fresh owner is in place at once, so `After` can be used again straight away.
  pendingActions.emplace();
  StopAllRoutines();
  StopWalk();
}

// Needs `playerDatabinding`, which the super boss lacks. Health and the incoming combo's shares
// are left as they are.
void PlayerController::BreakOff() {
  CancelPendingActions();
  // Completed and not just dropped, so that the skin is not left half revealed.
  bodyReveal.Complete();
  playerDatabinding->BreakOff();
  isAttacking = isBlocking = isOpenStopRM = isHitting = false;

  KillTweens(&GetNode());
  // Frees the fighter from one that may be carrying it. The tweens are killed first, so none goes
  // on moving the node afterwards.
  GetNode().SetParent(nullptr);
  // Turns it back to its own side: with a direction of 1 it faces along `-kRight`.
  GetNode().SetForward(kRight * -static_cast<float>(ToInt(direction)));
  collide->isTrigger = false;
  ActiveRender(true);
  ShowAuras(false);
  WeaponEffectHide();
  RestartWeapons();
}

Tween PlayerController::After(float seconds, std::function<void()> action) {
  // Tied to the owner of this moment, so a later cancel drops the call, while an earlier one does
  // not affect it.
  return DelayedCall(seconds, {&*pendingActions, std::move(action)});
}

void PlayerController::ActiveFirstMove() {
  Capture();
  MoveToTargetWithTween(true, nullptr);
  characterController->SetEnabled(true);
}

void PlayerController::SetUpCameraAvatar(Camera* cam) {
  // Null keeps the camera that is already set.
  if (cam) captureCam = cam;
}

void PlayerController::SetUpZMove(float zValue) { playerDatabinding->SetZPos(zValue); }

void PlayerController::ActiveShadow(bool isActive) {
  isActive ? playerDatabinding->Active() : playerDatabinding->DeActive();
}

void PlayerController::ActiveCollisionHitPoint(bool isActive) {
  // The trigger flag is the inverse of the argument: an active hit point is a solid collider, an
  // inactive one a disabled trigger.
  collideHitPoint->isTrigger = !isActive;
  collideHitPoint->SetEnabled(isActive);
}

void PlayerController::HideHitPoints() {
  ActiveCollisionHitPoint(false);
  enemy->ActiveCollisionHitPoint(false);
}

GhostEffect* PlayerController::GetGhostEffect() {
  // Looked up on first use and then kept; while none is found, each call looks again.
  if (!ghostEffect) ghostEffect = GetNode().Get<GhostEffect>();
  return ghostEffect;
}

bool PlayerController::IsMaxHealth() const { return playerHealth->IsFullHealth(); }

}  // namespace game
