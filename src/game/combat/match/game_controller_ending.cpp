/*
 * Plays out the end of a match: the finishing blow, the slow motion, the shots of the winner, the
 * loser and the chest, and the reward. The final hit starts a routine that slows the whole game,
 * waits, restores the speed and then announces the fatality. Actions that follow a camera change
 * or a delay are bound to the level, so they are dropped once another level is set up.
 */
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/save/player_save_data.h"
#include "game/meta/gacha/treasure_object.h"
#include "game/meta/prizes.h"
#include "game/services/ads/ads_manager.h"
#include "game/weapons/cameras/camera_controller.h"

namespace game {
namespace {

constexpr float kSlowMotionScale = 0.2f;
constexpr float kSlowMotionSeconds = 2.5f;
constexpr float kChestDropHeight = 5;
constexpr float kChestDistance = 1.5f;
constexpr float kWinRewardDelay = 2;
constexpr float kLossRewardDelay = 0.5f;

}  // namespace

void GameController::ActionFinishHit(bool isMainPlayer) {
  mainPlayer->isFinishHit = enemy->isFinishHit = Opponent()->isFinishHit = true;
  PlayerController& winner = isMainPlayer ? *mainPlayer : *Opponent();
  winner.FinishHit(isLevelSuperBoss);
}

void GameController::OnFinalHitSlowMotion() {
  slowMotion.Stop();
  slowMotion = StartRoutine(SlowMotion());
}

Routine GameController::SlowMotion() {
  isInSlowMotion = true;
  Time::SetScale(kSlowMotionScale);
  // Counted in real time; in game time the 0.2 scale would stretch these 2.5 seconds to 12.5.
  co_await RealSeconds(kSlowMotionSeconds);
  // An ad that froze the game meanwhile will restore the slow scale, so the end must come after it.
  while (Time::Scale() == 0) co_await NextFrame();
  EndSlowMotion();
  GameEvent::OnShowFatality();
  OnPlayOneShotSound(SoundEvent::Fatality);
}

void GameController::EndSlowMotion() {
  // The exchange restores the speed once per slow motion. When none is running, as may be the case
  // in `OnDestroy`, a scale set by other code is left alone.
  if (std::exchange(isInSlowMotion, false)) Time::SetScale(1);
  slowMotion.Stop();
}

void GameController::OneMoreTurnActive() {
  enemy->isFinishHit = Opponent()->isFinishHit = false;
  mainPlayer->OneMoreTurn();
}

void GameController::ActiveNormalCamera() { cameraController->NormalCamera(); }

void GameController::LootCamera() {
  // A fighter that is held at the arena's edge has no room for the chest in front of it.
  const Vec3 beside{mainPlayer->hitPoint->Position().x - kChestDistance, 0, mainPlayer->GetNode().Position().z};
  // With the hit point at x = 4 the chest drops at x = 2.5, from a height of 5.
  Vec3 point = mainPlayer->isOpenStopRM ? enemy->GetNode().Position() : beside;
  point.y = kChestDropHeight;
  // The key count is read now, not when the camera change calls back.
  const auto drop = [this, point, keys = PlayerSaveData::Ins()->keysGacha] {
    treasure->GetNode().SetActive(true);
    treasure->FirstRun(point, keys);
  };
  cameraController->ChangeCamera(CameraNameState::LOOT_KEY, ForLevel(drop));
}

void GameController::WinCamera(bool isPlayerWin) {
  if (isPlayerWin) {
    PlayerSaveData::Ins()->hasOfferTrailWeapon = false;
    VictoryShot();
  }
  After(isPlayerWin ? kWinRewardDelay : kLossRewardDelay, [=] { GameEvent::EndLevel(LevelReward(isPlayerWin)); });
}

void GameController::ResultCamera(bool isPlayerWin) {
  if (isPlayerWin) {
    VictoryShot();
  } else {
    mainPlayer->LieDefeated();
    cameraController->DeadCamera(/*isPlayerWin=*/false);
  }
}

void GameController::VictoryShot() {
  cameraController->ChangeCamera(CameraNameState::WIN_PLAYER, ForLevel([this] { mainPlayer->Victory(); }));
}

bool GameController::ShouldShowInter() {
  if (LevelPlayed < AdsManager::AD_INTERSTITIAL_FREE()) return false;
  LevelPlayed = 0;
  return true;
}

}  // namespace game
