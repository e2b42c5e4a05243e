/*
 * Runs the duel turn by turn. `ChangeTurnHandle` picks the next side and sends the camera there;
 * when it calls back, either the power bar and attack controls open for the player or the opponent
 * attacks. A tap on the bar goes through `MainCharacterAttack`, which turns the bar's result into
 * the fighter's attack. Boosts are taken from the stock or earned with an ad, and both ways end in
 * `GrantBoost`. The upgrades and sound triggers used during play are here too.
 */
#include "game/combat/arena/config_map.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/combat/power_bar/power_bar_control.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/audio/music_controller.h"
#include "game/framework/audio/sfx_player.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/weapons/cameras/camera_controller.h"

namespace game {
namespace {

// A good tap's share of the full damage. It is one step below 0.91f, and the targets depend on that.
constexpr float kGoodTapShare = 0.90999997f;
constexpr float kStars = 3;

TurnOfCharacter NextTurn(TurnOfCharacter turn, bool isLevelSuperBoss) {
  // From `NONE` the player comes next, so the first change of turn in a level whose turn starts
  // there opens with the player.
  if (turn != TurnOfCharacter::Player) return TurnOfCharacter::Player;
  return isLevelSuperBoss ? TurnOfCharacter::SuperBoss : TurnOfCharacter::Enemy;
}

bool IsAudible(SoundEvent soundEvent) { return soundEvent != SoundEvent::NONE && MusicController::Ins()->IsSfxOn(); }

}  // namespace

void GameController::ChangeTurnHandle(Callback<> callback) {
  if (isReviewingMode) return;
  // `turn` changes at once, but the fighters' `isMyTurn` flags follow only when the camera calls
  // back. In between, `Turn()` already names the side that is about to play.
  turn = NextTurn(turn, isLevelSuperBoss);
  cameraController->GameContinueWithoutDeadCamera();
  for (PlayerController* fighter : StickFigures()) fighter->ActiveCollisionHitPoint(false);
  mainPlayer->ReleaseBlock();
  Opponent()->ReleaseBlock();

  const auto begin = [this, callback] {
    mainPlayer->isMyTurn = turn == TurnOfCharacter::Player;
    // On a super boss level this flag is still kept on `enemy`, not on the boss.
    enemy->isMyTurn = !mainPlayer->isMyTurn;
    mainPlayer->isMyTurn ? BeginPlayerTurn() : BeginOpponentTurn();
    for (PlayerController* fighter : StickFigures()) fighter->ChangeExpression(ExpressionCharacter::NORMAL);
    callback();
  };
  // Stopping the earlier switch keeps its `begin` from running late. Two quick calls from the
  // player's turn go to the opponent and back, and just the last one begins.
  turnCoroutine.Stop();
  turnCoroutine = StartRoutine(cameraController->SwitchCamera(turn, isLevelSuperBoss, {this, begin}));
}

void GameController::BeginPlayerTurn() {
  ActivePowerBar();
  // In a guided turn the tutorial dialog takes the place of the attack controls, and the boosts
  // are switched off.
  if (IsGuided()) {
    GameEvent::OnBoostInGameActiveUI(false, false, false);
    DialogManager::Ins()->Show("Tutorial");
    return;
  }
  GameEvent::OnActiveAttackUI();
  // Boosts stay away until the player has tapped once. The last flag is on only while the fighter
  // is below full health.
  if (!isFirstTurn) GameEvent::OnBoostInGameActiveUI(false, true, !mainPlayer->IsMaxHealth());
}

void GameController::BeginOpponentTurn() {
  // On the last guided level the tutorial teaches the boosts itself.
  if (!isFirstTurn && PlayerSaveData::Ins()->currentLevel != GameConfig::limitTutorialLevel) {
    GameEvent::OnBoostInGameActiveUI(true, false, !mainPlayer->IsMaxHealth());
  }
  Opponent()->Attack();
}

void GameController::ActivePowerBar() {
  // The bar is moved each time it opens, because the opponent it belongs beside may be the
  // ordinary one or the super boss.
  powerBar->GetNode().SetPosition(Opponent()->powerBarPoint->Position());
  powerBar->GetNode().SetLocalRotation(kNoRotation);
  powerBar->Active();
}

int GameController::GetPlayerTotalTurnAttack() const { return powerBar->turnUserAttack; }

void GameController::MainCharacterAttack() {
  // A replay offers its first tap while the fighter is still walking in.
  if (!powerBar->IsAwaitingTap()) return;
  // The exchange makes this block run on the first accepted tap alone; a tap the bar wasn't
  // waiting for has already been turned away above.
  if (std::exchange(isFirstTurn, false)) {
    AnnounceStarTarget();
    GameEvent::OnActiveInventory(false);
    TrackingManager::Ins()->SendTracking({std::to_string(PlayerSaveData::Ins()->currentLevel), "Level", "Start"});
  }
  const auto attack = [this](int totalHitOnCombo, std::int64_t totalDame, float percentPower) {
    mainPlayer->lastPowerPercentInPowerBar = percentPower;
    mainPlayer->lastTotalHitInPowerBar = totalHitOnCombo;
    mainPlayer->AttackHandle(totalHitOnCombo, totalDame, 0, /*isPreview=*/false);
  };
  powerBar->TapAction({this, attack});
}

// The target is the good taps it would take the player to beat a copy of itself.
void GameController::AnnounceStarTarget() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  const GameConfig& curves = *GameConfig::Instance();
  const float fullDamage = static_cast<float>(curves.GetDameAtLevel(save.currentMaxPowerLevel));
  // At least 1, so that very low damage can't lead to a division by zero below.
  const auto goodTap = std::max<std::int64_t>(static_cast<std::int64_t>(fullDamage * kGoodTapShare), 1);
  const std::int64_t hp = curves.GetHpAtLevel(save.currentMaxHpLevel);

  auto threeStarTurn = static_cast<std::int64_t>(static_cast<float>(hp) / static_cast<float>(goodTap));
  // The cast cut the quotient down, so a remainder costs one more tap. With full damage 10 and 100
  // hit points a good tap deals 9; 100 / 9 gives 11, but 11 * 9 = 99 falls short, so the target is
  // 12 taps and a star stands for 108 / 3 = 36 damage. With 99 hit points it stays at 11 taps and
  // 33 damage.
  if (threeStarTurn * goodTap < hp) ++threeStarTurn;
  const float damageEachStar = static_cast<float>(threeStarTurn * goodTap) / kStars;
  GameEvent::OnActiveStarFill(static_cast<int>(threeStarTurn), damageEachStar);
}

void GameController::ForceEnemyAttack() { enemy->AttackHandle(); }

void GameController::BlockActive() {
  if (PlayerSaveData::Ins()->ConsumeBoostItem(RewardedType::DEFEND_BOOST)) return GrantBoost(BoostItem::BLOCK);
  // The opponent is held while the ad plays, or it could strike before the block is granted. A
  // block from the stock needs no such wait.
  Opponent()->SetWaitForAds(true);
  const auto resume = [this] {
    // The hold is lifted before the attack is asked for. This runs after a skipped ad too, in
    // which case the blow comes without a block.
    Opponent()->SetWaitForAds(false);
    Opponent()->Attack();
  };
  BuyBoostWithAd(BoostItem::BLOCK, "Block_IG", ForLevel(resume));
}

void GameController::PowerBoostActive() {
  if (PlayerSaveData::Ins()->ConsumeBoostItem(RewardedType::POWER_BOOST)) return GrantBoost(BoostItem::POWER);
  BuyBoostWithAd(BoostItem::POWER, "Dmgx2_IG");
}

void GameController::HPBoostActive() {
  if (PlayerSaveData::Ins()->ConsumeBoostItem(RewardedType::HP_BOOST)) return GrantBoost(BoostItem::HP);
  BuyBoostWithAd(BoostItem::HP, "Hp45_IG");
}

void GameController::BuyBoostWithAd(BoostItem boost, std::string trackedName, Callback<> afterAd) {
  const auto finish = [this, boost, trackedName, afterAd](bool isWatched, AdsManager::AdError /*error*/) {
    if (isWatched) {
      GrantBoost(boost);
      TrackingManager::Ins()->SendTracking({"Ads", trackedName});
    }
    // Called whether or not the ad was watched; if it depended on the reward, a refused ad would
    // leave the opponent waiting for good.
    afterAd();
  };
  // Bound to the level, so an ad that closes after another level is set up grants nothing there.
  AdsManager::Ins()->ShowRewardedAds({&*level, finish});
}

void GameController::GrantBoost(BoostItem boostItem) {
  switch (boostItem) {
    case BoostItem::POWER:
      // The boost has two halves, and both the fighter and the bar must be told.
      mainPlayer->PowerBoostActive();
      return powerBar->PowerBoostActive();
    case BoostItem::HP:
      return mainPlayer->HpBoostActive();
    case BoostItem::BLOCK:
      return mainPlayer->BlockActive();
  }
}

void GameController::UpgradePower(int levelPower) {
  const std::int64_t damage = GameConfig::Instance()->GetDameAtLevel(levelPower);
  mainPlayer->PowerUp(damage, /*isShowAnim=*/true);
  // The bar has its own maximum damage, which must follow the fighter's or its taps would be worth
  // the old amount.
  GameEvent::OnUpdateMaxDamagePowerbar(damage);
}

void GameController::UpgradeHP(int levelHP) {
  mainPlayer->HitPointUp(GameConfig::Instance()->GetHpAtLevel(levelHP), /*isShowAnim=*/true);
}

void GameController::UpgradeBothHPAndPower(int levelPower, int levelHP) {
  const std::int64_t damage = GameConfig::Instance()->GetDameAtLevel(levelPower);
  GameEvent::OnUpdateMaxDamagePowerbar(damage);
  // Neither upgrade plays its own animation here; the arena celebrates the two together at the
  // end.
  mainPlayer->PowerUp(damage, /*isShowAnim=*/false);
  mainPlayer->HitPointUp(GameConfig::Instance()->GetHpAtLevel(levelHP), /*isShowAnim=*/false);
  ConfigMap::Instance()->Congratelation();
}

void GameController::OnAttackTriggerSound(SoundEvent soundEvent) {
  if (IsAudible(soundEvent)) attackSfx->Play(EnumName(soundEvent));
}

void GameController::OnPlayOneShotSound(SoundEvent soundEvent) {
  if (IsAudible(soundEvent)) attackSfx->PlayOnShot(EnumName(soundEvent));
}

}  // namespace game
