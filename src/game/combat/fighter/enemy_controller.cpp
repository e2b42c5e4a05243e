/*
 * Adapts the shared opponent to ordinary levels and to the shop. `Attack` in the base class counts
 * a turn, asks `InterruptAttack`, and later draws the damage through `OddsFor`, which is eased on
 * the first levels. Incoming blows take one of two paths: in a preview they only play reactions,
 * and in a duel they take shares of the combo's damage. `SetUpBody` must have run first, as it
 * supplies the `enemy` that the odds and the hit handling read.
 */
#include "game/combat/fighter/enemy_controller.h"

#include "game/combat/fighter/attack_odds.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/save/player_save_data.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/weapons/effects/hit_fx_manager.h"

namespace game {
namespace {

// The lesson on boosts needs an opponent that lasts until it has been taught.
constexpr std::int64_t kBoostLessonHitPoints = 200;
constexpr int kBlockLessonTurn = 2;
constexpr int kLastGentleLevel = 5;
// The animator's "DeadIndex" for a preview's death is the match's plus this.
constexpr int kPreviewDeath = 10;

bool IsBoostLesson() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  return save.currentLevel == GameConfig::limitTutorialLevel && !save.hasUsedBoosterBeforeTut;
}

}  // namespace

// Replaces the base version without calling it. It also stores `maxDamage`, from which
// `CalcAIDamage` works out each strike.
void EnemyController::SetUpBody(PlayerController& opponent, SkinData* skin, std::int64_t hp, std::int64_t atkDamage,
                                int layer, bool isHumanBoss) {
  totalTurn = 0;
  EquipSkin(skin, layer, isHumanBoss);
  glowBoss->SetActive(isHumanBoss);
  playerHealth->SetUp(IsBoostLesson() ? kBoostLessonHitPoints : hp);
  ChangeExpression(ExpressionCharacter::NORMAL);
  maxDamage = atkDamage;
  enemy = &opponent;
}

void EnemyController::ResetLevel() {
  PlayerController::ResetLevel();
  totalTurn = 0;
}

// Unlike the base version, this one does not walk to its opponent.
void EnemyController::ActiveFirstMove() {
  characterController->SetEnabled(true);
  Capture();
}

void EnemyController::SetUpReviewInShop(bool isMainPlayer, bool isActive) {
  glowBoss->SetActive(false);
  PlayerController::SetUpReviewInShop(isMainPlayer, isActive);
}

bool EnemyController::InterruptAttack() {
  // `Attack` has already counted the turn, so this matches the second attack. Returning true makes
  // `Attack` leave without scheduling a strike.
  if (!IsBoostLesson() || totalTurn != kBlockLessonTurn) return false;
  DialogManager::Ins()->Show("Tutorial");
  return true;
}

AttackOdds EnemyController::OddsFor(int draw) const {
  const AttackOdds odds = OpponentController::OddsFor(draw);
  const int level = PlayerSaveData::Ins()->currentLevel;
  if (level > kLastGentleLevel) return odds;
  // On level 5, after a tap of 3 states at 0.8, a draw of 50 gives 2 states; 0.8 counts as 0.2, so
  // `low` is at most about 0.15 and `high` about 0.19.
  return odds.Trailing(enemy->lastTotalHitInPowerBar, enemy->lastPowerPercentInPowerBar, level, draw);
}

void EnemyController::AttackHandle(int totalStates, std::int64_t totalDame, int forceComboIndex, bool /*isPreview*/) {
  PlayerController::AttackHandle(totalStates, totalDame, forceComboIndex, false);
}

void EnemyController::HitHandle(const AttackInfoData& attackData) {
  if (isReviewInShop || enemy->isReviewInShop) {
    React(&attackData);
    return HitFxManager::Instance()->ShowHitFx(attackData.hittedSkill, *hitPoint);
  }
  // `TakeHit` uses up a share of the combo's damage, so one must be left.
  if (DealsNoHits() || enemy->DealsNoHits() || !HasShareLeft()) return;
  // A blocked hit returns no damage and is not reported for the stars.
  if (const std::optional<std::int64_t> damage = TakeHit(attackData)) {
    GameEvent::OnCalculateStar(*damage, enemy->totalStateOnCombo);
  }
}

void EnemyController::HitStun(bool isOpen) { Stun(isOpen, true); }

void EnemyController::FinishHitHandle(const AttackInfoData* attackData, bool isFinalhit, bool ignoreAnimDead) {
  // Here it is the attacker's flag alone that marks a preview.
  if (!enemy->isReviewInShop) return PlayerController::FinishHitHandle(attackData, isFinalhit, ignoreAnimDead);
  ShowBlow(attackData);
  // Returns before `React`, so the final blow starts no hit reaction. With `ignoreAnimDead` the
  // index is plain 10.
  if (isFinalhit) return playerDatabinding->SetDeadIndex(kPreviewDeath + (ignoreAnimDead ? 0 : DeathByDistance()));
  React(attackData);
  ChangeExpression(ExpressionCharacter::HURT);
}

}  // namespace game
