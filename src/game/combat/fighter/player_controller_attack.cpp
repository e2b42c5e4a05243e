/*
 * Runs the attacker's side of a combo, from the pools of moves to the clean-up. ReloadDataCombo
 * has to fill the pools before AttackHandle can choose from them. The chosen move's hit count and
 * the total damage then go to the enemy, which keeps its own list of shares and uses one per hit.
 * isAttacking stays set from BeginCombo to EndCombo, and an attack call in between just sets the
 * animator's continue flag and drops its arguments.
 */
#include "game/combat/fighter/player_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/shop_config.h"
#include "game/data/save/user_inventory.h"
#include "game/weapons/weapon_control.h"

namespace game {

void PlayerController::ReloadDataCombo() {
  comboItem = ShopConfig::Instance()->GetComboItem(currentEquipment);
  // Emptied before the null check, so equipment without combo data leaves no moves of the previous
  // equipment behind.
  availableCombo.clear();
  availableFatality.clear();
  fatalityForBoss.clear();
  fatalityForStickMan.clear();
  if (!comboItem) return;

  for (const ComboDataItem& item : comboItem->comboDataItems) {
    if (!item.unlocked && !KnowsEveryCombo() && !UserInventory::Ins()->IsOwnedAssets(item.id)) continue;
    if (!item.isFatalityHit) {
      // The pools point into comboItem's own list, so they need rebuilding whenever that list
      // changes.
      availableCombo.push_back(&item);
      continue;
    }
    availableFatality.push_back(&item);
    if (item.canUseForBoss) fatalityForBoss.push_back(&item);
    if (item.canUserForStickMan) fatalityForStickMan.push_back(&item);
  }
}

void PlayerController::AttackHandle(int totalStates, std::int64_t totalDame, int forceComboIndex, bool isPreview) {
  if (isAttacking) return ContinueAnim();
  totalStateOnCombo = totalStates;
  const ComboDataItem& combo = ChooseCombo(forceComboIndex, isPreview);
  BeginCombo(combo.HitCount(totalStates), totalDame);
  StartComboAnimation(combo.comboIndex, totalStates);
}

// A forced number beats indexHitTest, and either beats the draw. Both count from 1 over the whole
// list, locked moves and fatalities included: 3 gives at(2), while 0 means no choice was made. A
// preview draws from that whole list too, a real attack from the unlocked combos.
const ComboDataItem& PlayerController::ChooseCombo(int forceComboIndex, bool isPreview) const {
  const ComboDataItem& drawn = isPreview ? Random::Pick(comboItem->comboDataItems) : *Random::Pick(availableCombo);
  const int number = forceComboIndex != 0 ? forceComboIndex : indexHitTest;
  return number != 0 ? comboItem->comboDataItems.at(number - 1) : drawn;
}

void PlayerController::BeginCombo(int hits, std::int64_t totalDamage) {
  ReleaseEdgeHolds();
  for (PlayerController* fighter : BothFighters()) {
    fighter->collide->isTrigger = false;
    fighter->characterController->SetEnabled(false);
    // TakeShare indexes the damage list with this count, so each combo has to start from 0.
    fighter->totalHitted = 0;
    fighter->totalEnd = 0;
  }
  enemy->attackRangeInfoDatas.clear();
  enemy->SetUpDamageRecieve(hits, totalDamage);
  isAttacking = true;
}

void PlayerController::StartComboAnimation(int comboIndex, int totalStates) {
  playerDatabinding->SetCombo(comboIndex);
  playerDatabinding->SetMaxAttack(totalStates);
  playerDatabinding->SetAttack(true);
}

// Rounds each share down and lets the last hit carry the rest, so the shares add up to
// totalDamage: 100 over 3 hits gives 33, 33 and 34.
void PlayerController::SetUpDamageRecieve(int totalHitOnCombo, std::int64_t totalDamage) {
  damagePerHit.clear();
  if (totalHitOnCombo <= 0) return;
  const auto quotient =
      static_cast<std::int64_t>(static_cast<float>(totalDamage) / static_cast<float>(totalHitOnCombo));
  const std::int64_t share = std::max<std::int64_t>(quotient, 1);
  damagePerHit.assign(totalHitOnCombo - 1, share);
  damagePerHit.push_back(totalDamage - share * (totalHitOnCombo - 1));
}

void PlayerController::ReleaseCombo() {
  // Comes first because it may still land queued hits, which raise the hit counter that
  // OffCountHit puts away below.
  EndCombo();
  isOpenStopRM = false;
  susanoAttackObj->SetActive(false);
  playerDatabinding->SetCombo(0);
  playerDatabinding->SetMaxAttack(0);
  for (WeaponControl* weapon : HandWeapons()) weapon->ReleaseBullet();
  WalkUpToBlocker();
  for (PlayerController* fighter : BothFighters()) fighter->ChangeMove(PlayerDatabinding::TypeMove::Move_Transform);
  GameEvent::OffCountHit();
}

// Each pass takes one entry off the enemy's queue even if HitHandle then ignores it, so the loop
// ends.
void PlayerController::EndCombo() {
  // Whatever a projectile missed must land, or the defender waits for it for ever.
  while (!enemy->attackRangeInfoDatas.empty()) enemy->HitHandleWithRangeCombo();
  for (PlayerController* fighter : BothFighters()) {
    fighter->rigid->Stop();
    fighter->collide->isTrigger = true;
    fighter->characterController->SetEnabled(true);
  }
  isAttacking = false;
}

void PlayerController::WalkUpToBlocker() {
  if (enemy->isBlocking && !playerHealth->IsDead()) MoveToTargetWithTween(false, nullptr);
}

void PlayerController::PrepareAttack(AttackPos attackPos, AttackSkill attackSkill) {
  if (attackPos != AttackPos::MainWeapon && attackPos != AttackPos::SubWeapon) return;
  if (WeaponControl* weapon = WeaponAt(attackPos)) weapon->PrepareAttack(attackSkill);
}

void PlayerController::PrepareAttack(AttackSkill attackSkill) {
  for (WeaponControl* weapon : HandWeapons()) weapon->PrepareAttack(attackSkill);
}

void PlayerController::WeaponEffectShow(AttackPos attackPos, AttackSkill attackSkill, AttackDirection attackDirection,
                                        const EffectWeaponPosition* positionEffect, bool isThrowWeapon,
                                        float timeThrowWeapon) {
  if (WeaponControl* weapon = WeaponAt(attackPos)) {
    weapon->FireAttack(attackSkill, attackDirection, positionEffect, isFinishHit, isThrowWeapon, timeThrowWeapon);
  }
}

void PlayerController::WeaponEffectHide() {
  for (WeaponControl* weapon : HandWeapons()) weapon->HideEffect();
}

void PlayerController::ContinueAnim() { playerDatabinding->SetCountinousAttack(true); }

void PlayerController::RunCoroutine(Routine routine) {
  // One routine at a time: whatever was running is stopped before the new one starts.
  StopAllRoutines();
  StartRoutine(std::move(routine));
}

}  // namespace game
