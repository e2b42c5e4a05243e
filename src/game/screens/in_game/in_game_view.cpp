/*
 * Connects the match to the screen through `GameEvent` handlers, bound once in `OnCreate`; the
 * health callbacks of the fighters are bound apart, each time `ReRegisterEventGameController`
 * runs. A level's end passes through several calls that fill `resultInfo`: `Ending` sets the
 * outcome and the stars, `ChangeKeyGachaUI` the keys and `EndLevel` the reward. `EndLevel` then
 * either offers a revive or hands the gathered result to the result view. The delayed steps in
 * between are kept in `endingStep`, so that `ClearLastLevel` can stop one that is pending.
 */
#include "game/screens/in_game/in_game_view.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/fighter/enemy_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/fighter/super_boss_controller.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/rewards/unclaimed_prizes.h"
#include "game/data/save/player_save_data.h"
#include "game/data/settings/global_setting.h"
#include "game/framework/pools/pool_manager.h"
#include "game/meta/prizes.h"
#include "game/meta/wheel/free_spin_clock.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/screens/in_game/health_bar.h"
#include "game/screens/in_game/hit_counter_ui.h"
#include "game/screens/in_game/ui_progress_location.h"
#include "game/screens/in_game/ui_star_combo.h"
#include "game/screens/tutorial/tutorial_dialog.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr float kPlayerBounce = 1.2f;
constexpr float kEnemyBounce = 1.4f;

constexpr float kLetterEntrySeconds = 0.35f;
constexpr float kLetterStaySeconds = 2;
constexpr float kLetterExitSeconds = 1;

constexpr float kPrizeDelay = 3;
constexpr float kDefeatDelay = 1;
constexpr float kKeyDelay = 0.5f;
constexpr float kKeySwell = 1.5f;
constexpr float kKeySwellSeconds = 0.25f;

void MoveLetter(Node& letter, float x, float seconds, Ease ease) {
  TweenMove(letter, Axis::X, x, seconds).SetEase(ease).InRealTime();
}

void PutBack(Node& letter, Vec3 start) {
  KillTweens(&letter);
  // The letters are moved along x only, so the present height is kept and not restored.
  letter.SetPosition({start.x, letter.Position().y, start.z});
}

void CollectPrize(bool isLevelSuperBoss) {
  if (isLevelSuperBoss) {
    GameEvent::OnSkinUnlockedCamera(true);
  } else {
    GameEvent::OnLootCamera();
  }
}

// The level goes on to its result once the new key has had its moment.
void PopKey(Node& key) {
  const auto settle = [&key] {
    TweenScale(key, 1, kKeySwellSeconds);
    // Raised as the key begins to shrink back, a quarter of a second into the pop, and not once it
    // is at rest.
    GameEvent::OnWinCamera(true);
  };
  TweenScale(key, kKeySwell, kKeySwellSeconds).SetEase(Ease::OutCubic).OnComplete({&key, settle});
}

}  // namespace

REGISTER_COMPONENT(InGameView, ACTION(PlayerAttack), ACTION(BlockBtnHandle), ACTION(BoostPowerBtnHandle),
                   ACTION(BoostHPBtnHandle), ACTION(BtnReviveHandle), ACTION(RefuseRevive), ACTION(OneMoreTurn),
                   ACTION(UpgradeHP), ACTION(UpgradePower), ACTION(OpenLuckySpin), ACTION(OpenMiniLuckySpin),
                   ACTION(ChangeWeapon), ACTION(FocusChangeWeapon), ACTION(ChangeSkin), ACTION(ChangeSkinWeapon),
                   ACTION(OpenShopView), ACTION(EvolutionBtnHandle));

void InGameView::AfterRead(const Reader& in) const {
  View::AfterRead(in);
  UnsetReference::Refuse(*this, in, {"signalUpgradeHPObj", "signalUpgradePowerObj", "currencyValueTxt"});
  // Later code relies on these sizes without checking: `BandOf` reads the first band, the trail
  // reads entries 1 and 2 of `valueColor`, and `ChangeKeyGachaUI` needs at least one slot to clamp
  // to.
  in.Require(!colorBlendHP.empty(), "colorBlendHP needs a colour");
  in.Require(valueColor.size() > HealthBar::kGainTrail, "valueColor needs three colours");
  in.Require(!keysUI.empty(), "keysUI needs a slot");
}

void InGameView::OnCreate() {
  BindLevelEvents();
  BindFightEvents();
  BindMetaEvents();
  // Attacking stays off until `ActiveAttackUI` opens a turn.
  attackBtn->SetEnabled(false);
}

void InGameView::BindLevelEvents() {
  GameEvent::OnReRegisActionStart = {this, &InGameView::ReRegisterEventGameController};
  GameEvent::OnActiveUpgradeZone = {this, &InGameView::NextLevelGame};
  GameEvent::OnActiveUpgradeZoneWithOutResetHealhUI = {this, &InGameView::ActiveUpgradeZoneWithOutResetHealhUI};
  GameEvent::OnShowFatality += {this, &InGameView::OnShowFatality};
  GameEvent::OnEnding = {this, &InGameView::Ending};
  GameEvent::OnChangeKeyGachaUI = {this, &InGameView::ChangeKeyGachaUI};
  GameEvent::EndLevel = {this, &InGameView::EndLevel};
}

void InGameView::BindFightEvents() {
  GameEvent::OnActiveAttackUI = {this, &InGameView::ActiveAttackUI};
  GameEvent::OnBoostInGameActiveUI = {this, &InGameView::ActiveBlockUI};
  GameEvent::OnCountHit = {this, &InGameView::CountHit};
  GameEvent::OffCountHit = {this, [this] { hitCounter->GetNode().SetActive(false); }};
  // These two go straight to the star display, with no step through this view.
  GameEvent::OnActiveStarFill = {rateStar.Get(), &UIStarCombo::Restart};
  GameEvent::OnCalculateStar = {rateStar.Get(), &UIStarCombo::CalculateStar};
}

void InGameView::OnWillShow(const ScreenParams& /*params*/) {
  hitCounter->GetNode().SetActive(false);
  blockBtnObject->SetActive(false);
  oneMoreTurnGroup->SetActive(false);
  HideKnockout();
  // Read after `HideKnockout`, which returns letters still in flight to their rest. Read earlier,
  // a place halfway along would be taken for the start.
  k_Start = k_Trans->Position();
  o_Start = o_Trans->Position();

  ShowLevel();
  RefeshUpgradeZone();
  CheckProgressMiniLuckySpin();
  GameEvent::OnCheckProgressMiniLuckySpin = {this, &InGameView::CheckProgressMiniLuckySpin};
  // Frees the weapon button if the view was left while a change was still waiting for its
  // callback.
  isClickChangeWeapon = false;
  if (GlobalSetting::Ins()->cheatEnabled) ShowDialog("Cheat");
}

// Ends the clock that `CheckProgressMiniLuckySpin` starts when the view is shown.
void InGameView::OnWillHide() { FreeSpinClock::Stop(); }

void InGameView::ReRegisterEventGameController() {
  // Removed before it is added again, so repeated registration leaves this view with one handler
  // and `RestartGame` runs once per reset.
  GameEvent::OnResetLevel.Remove(this);
  GameEvent::OnResetLevel += {this, &InGameView::RestartGame};

  const GameController& match = *GameController::Instance();
  match.mainPlayer->playerHealth->OnUpdateHealth = {this, &InGameView::UpdateHealthMainPlayer};
  WatchOpponent(*match.enemy);
  // The super boss is looked up when the event fires, not at registration. From then on its health
  // drives the enemy bar too.
  GameEvent::OnSetUpSuperBoss = {this, [this] { WatchOpponent(*GameController::Instance()->superBossController); }};
}

void InGameView::WatchOpponent(const PlayerController& opponent) {
  opponent.playerHealth->OnUpdateHealth = {this, &InGameView::UpdateHealthEnemy};
}

void InGameView::NextLevelGame(bool isNextLevel) {
  ClearLastLevel();
  ActiveUpgradeZoneWithOutResetHealhUI(isNextLevel);
  // With the fills at zero, the next health report counts as a gain, so both bars fill up from
  // empty instead of jumping from the last level's value.
  healthMainPlayer->SetFillAmount(0);
  healEnemy->SetFillAmount(0);
}

// The screens outlive the level, which may be left at any moment: for the shop, or when the connection comes back.
void InGameView::ClearLastLevel() {
  endingStep.Kill();
  EndAttackTurn();
  rateStar->Empty();
  if (auto* tutorial = DialogManager::Ins()->FindDialog<TutorialDialog>("Tutorial")) tutorial->PrepareForLevel();
}

// Called on its own, this leaves the stars, both health bars and a pending end step alone;
// `NextLevelGame` resets those around its call.
void InGameView::ActiveUpgradeZoneWithOutResetHealhUI(bool isNextLevel) {
  HideKnockout();
  ShowLobby(isNextLevel);
  uiProgressLocation->LoadInfo();
  ShowLevel();
}

void InGameView::RestartGame() {
  PoolManager::Instance()->ReturnAllPool();
  HideKnockout();
  ShowLobby(true);
}

void InGameView::ShowLobby(bool isShown) {
  upgradeZoneObj->SetActive(isShown);
  upgradeZoneDirtyObj->SetActive(isShown);
  tapToPlayBtnObj->SetActive(isShown);
  uiProgressLocation->GetNode().SetActive(isShown);
  // Off in both cases: while the lobby shows, the tap-to-play object is up, and once it is gone
  // `ActiveAttackUI` decides about the hint.
  tapHint->SetActive(false);
}

void InGameView::ShowLevel() { levelTxt->SetText(fmt::format("LEVEL\n{}", PlayerSaveData::Ins()->currentLevel)); }

void InGameView::ActiveAttackUI() {
  attackBtn->SetEnabled(true);
  const bool isGuided = PlayerSaveData::Ins()->currentLevel <= TutorialDialog::kGuidedLevels;
  // The hint is held back while the tap-to-play object is still active, so the two do not show
  // together.
  tapHint->SetActive(isGuided && !tapToPlayBtnObj->IsActiveSelf());
}

void InGameView::PlayerAttack() {
  // Tested before `EndAttackTurn` disables the button, or the sound would not play. The attack
  // event below is raised whether or not the button was enabled.
  if (attackBtn->IsEnabled()) GameEvent::OnPlayOnShotSound(SoundEvent::TapToFight);
  EndAttackTurn();
  ShowLobby(false);
  GameEvent::OnPlayerAttack();
}

void InGameView::EndAttackTurn() {
  attackBtn->SetEnabled(false);
  ActiveBlockUI(false, false, false);
}

void InGameView::ActiveBlockUI(bool block, bool power, bool hp) {
  blockBtnObject->SetActive(block);
  powerBtnObject->SetActive(power);
  hpBtnObject->SetActive(hp);
}

void InGameView::BlockBtnHandle() { UseBoost(GameEvent::OnBlockActive, *blockBtnObject); }

void InGameView::BoostPowerBtnHandle() { UseBoost(GameEvent::OnPowerBoostActive, *powerBtnObject); }

void InGameView::BoostHPBtnHandle() { UseBoost(GameEvent::OnHpBoostActive, *hpBtnObject); }

void InGameView::UseBoost(const Callback<>& raise, Node& button) {
  // Set before the event is raised, so its listeners already see the flag.
  PlayerSaveData::Ins()->hasUsedBoosterBeforeTut = true;
  raise();
  button.SetActive(false);
}

void InGameView::UpdateHealthMainPlayer(std::int64_t current, std::int64_t max) {
  const HealthBar bar{*healthMainPlayer,
                      *healthBufferMainPlayer,
                      *healthFlashMainPlayer,
                      *healthBarMainPlayerGroup,
                      *healValueMainPlayerTxt,
                      colorBlendHP,
                      valueColor,
                      kPlayerBounce};
  bar.Show(current, max);
}

// Serves each opponent given to `WatchOpponent`, so the super boss shares the ordinary enemy's
// bar. It swells to 1.4 on a loss, where the player's goes to 1.2.
void InGameView::UpdateHealthEnemy(std::int64_t current, std::int64_t max) {
  const HealthBar bar{*healEnemy,         *healthBufferEnemy, *healthFlashEnemy, *healthBarEnemytGroup,
                      *healValueEnemyTxt, colorBlendHP,       valueColor,        kEnemyBounce};
  bar.Show(current, max);
}

void InGameView::CountHit(int hits) {
  hitCounter->GetNode().SetActive(true);
  hitCounter->HitCounter(hits);
}

void InGameView::OnShowFatality() {
  // Resets a knockout that is still showing, so the letters fly in from their start again and the
  // old send-back is cancelled.
  HideKnockout();
  knockoutPanel->SetActive(true);
  MoveLetter(*k_Trans, k_End->Position().x, kLetterEntrySeconds, Ease::OutBack);
  MoveLetter(*o_Trans, o_End->Position().x, kLetterEntrySeconds, Ease::OutBack);

  const auto sendBack = [this] {
    MoveLetter(*k_Trans, k_Start.x, kLetterExitSeconds, Ease::InOutElastic);
    MoveLetter(*o_Trans, o_Start.x, kLetterExitSeconds, Ease::InOutElastic);
  };
  // The delay counts from the start of the entry: at normal game speed the letters arrive after
  // 0.35 s, stay until 2 s and are back by 3 s. The panel itself remains active until
  // `HideKnockout`.
  tweenKO = DelayedCall(kLetterStaySeconds, {this, sendBack});
}

void InGameView::HideKnockout() {
  // An active panel is the sign that the letters may be away from rest. Without it nothing is
  // moved, so the start positions are not applied before a knockout has used them.
  if (!knockoutPanel->IsActiveSelf()) return;
  tweenKO.Kill();
  PutBack(*k_Trans, k_Start);
  PutBack(*o_Trans, o_Start);
  knockoutPanel->SetActive(false);
}

void InGameView::Ending(bool isPlayerWin, bool isCanRevive) {
  resultInfo.isPlayerWin = isPlayerWin;
  resultInfo.isCanRevive = isCanRevive;
  resultInfo.totalRateStar = rateStar->GetCollectedStar();
  // A win is recorded at once and moves on to its prize after 3 s. A defeat records nothing here
  // and raises `OnWinCamera(false)` after 1 s.
  if (isPlayerWin) {
    RecordWin(resultInfo.totalRateStar);
  } else {
    endingStep = DelayedCall(kDefeatDelay, {this, [] { GameEvent::OnWinCamera(false); }});
  }
}

void InGameView::RecordWin(int stars) {
  const bool isLevelSuperBoss = GameController::Instance()->IsLevelSuperBoss();
  // The save and the unclaimed prize are written before the delay, so leaving the level early,
  // which kills `endingStep`, does not lose the win.
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.lastEnemyWeaponSkin = -1;
  // Copied before the sum: with 10 stars held and 3 won, the last count is 10 and the current one
  // 13.
  save.lastStarCollected = save.currentStarCollected;
  save.currentStarCollected += stars;
  save.WinGame(isLevelSuperBoss);
  NoteUnclaimed(PrizeSource::Level, RewardedType::CASH, LevelReward(/*isPlayerWin=*/true));
  endingStep = DelayedCall(kPrizeDelay, {this, [isLevelSuperBoss] { CollectPrize(isLevelSuperBoss); }});
}

void InGameView::ChangeKeyGachaUI(int keys, bool animate) {
  resultInfo.totalKeyObj = keys;
  const int slots = static_cast<int>(keysUI.size());
  for (int i = 0; i < slots; ++i) keysUI[i]->color = i < keys ? kWhite : kBlack;
  // Without animation only the colours and the key count change. With it, the level's end also
  // goes on from here, through `PopKey`.
  if (!animate) return;

  // The last lit slot, kept inside the row: with three slots, 2 keys give index 1, 5 keys give
  // index 2, and 0 keys still give index 0.
  Node& newest = keysUI[std::clamp(keys, 1, slots) - 1]->GetNode();
  endingStep = DelayedCall(kKeyDelay, {&newest, [&newest] { PopKey(newest); }});
}

void InGameView::EndLevel(std::int64_t reward) {
  resultInfo.rewardCurrency = reward;
  // Reads what `Ending` stored, so `Ending` has to come first. Only a defeat that allows a revive
  // waits for the player's choice; other outcomes go straight to the result.
  if (resultInfo.isCanRevive && !resultInfo.isPlayerWin) {
    oneMoreTurnGroup->SetActive(true);
  } else {
    ShowResult();
  }
}

void InGameView::BtnReviveHandle() {
  const auto revive = [this] {
    GameEvent::OnOneMoreTurn();
    // Closed in the callback and not at the tap, so the offer stays on screen until `OfferForAd`
    // calls back.
    oneMoreTurnGroup->SetActive(false);
  };
  OfferForAd({this, revive}, "Revive");
}

void InGameView::RefuseRevive() {
  oneMoreTurnGroup->SetActive(false);
  // Cleared before `ShowResult` passes `resultInfo` on, so the result view is not told that a
  // revive is still open.
  resultInfo.isCanRevive = false;
  ShowResult();
}

void InGameView::OneMoreTurn() {
  GameEvent::OnOneMoreTurn();
  HideKnockout();
}

void InGameView::ShowResult() {
  // Hiding does not take this view off the manager's stack, so going back from the result can
  // return to it.
  Hide();
  ViewManager::Ins()->ShowWithParams("Result", {resultInfo});
}

}  // namespace game
