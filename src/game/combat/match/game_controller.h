#pragma once

#include <array>
#include <functional>

#include "game/data/enums/equipment_enums.h"
#include "game/data/enums/match_enums.h"
#include "game/data/enums/sound_event.h"
#include "game/framework/singleton/singleton.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController;
class Dialog;
class OpponentController;
class PlayerController;
class PowerBarControl;
class SfxPlayer;
class SkinData;
class SuperBossController;
class TreasureObject;
struct EquipmentData;
struct LevelConfigs;
struct WeaponData;

// The match: one in each location's scene. It sets a level up, passes the turn between the fighters, grants boosts and
// unlocks, and lends the fighters to the shop. The screens reach it through `GameEvent`, nearly all of which leads
// here.
//
// Whatever it waits for belongs to the level, and is dropped when the next is set up. Its delays are real time.
class GameController final : public SingletonMonoClass<GameController> {
 public:
  FIELDS(mainPlayer, enemy, powerBar, cameraController, cameraEnemy, treasure, attackSfx, hitSfx, isCheatBossLevel,
         isTraining)

  // A level's set-up: game_controller.cpp

  void FirstRun(bool isReset);
  // Replays the level with the fighters as they are.
  void ResetGame();
  // Starts the match, once the player's fighter has walked in.
  void ActiveGame();
  void CheckInternetAgain(Dialog* dialog);
  [[nodiscard]] bool IsLevelSuperBoss() const { return isLevelSuperBoss; }
  // Whether the tutorial leads the player through the turns of this level.
  [[nodiscard]] static bool IsGuided();
  // The super boss on its levels, which is null while it loads; else `enemy`.
  [[nodiscard]] OpponentController* Opponent() const;

  // The duel: game_controller_turns.cpp

  // Calls back when the new turn has begun. Does nothing while the shop has the fighters.
  void ChangeTurnHandle(Callback<> callback = {});
  void EndTurnHandle() { ChangeTurnHandle(); }
  [[nodiscard]] TurnOfCharacter Turn() const { return turn; }
  void ActivePowerBar();
  void MainCharacterAttack();
  void ForceEnemyAttack();
  [[nodiscard]] int GetPlayerTotalTurnAttack() const;
  // Each is paid from the stock, or else with an ad.
  void BlockActive();
  void PowerBoostActive();
  void HPBoostActive();
  void TutorialBoostItem(BoostItem boostItem) { GrantBoost(boostItem); }
  void UpgradePower(int levelPower);
  void UpgradeHP(int levelHP);
  void UpgradeBothHPAndPower(int levelPower, int levelHP);
  void OnAttackTriggerSound(SoundEvent soundEvent);
  void OnPlayOneShotSound(SoundEvent soundEvent);

  // Its end: game_controller_ending.cpp

  void ActionFinishHit(bool isMainPlayer);
  void OnFinalHitSlowMotion();
  void OneMoreTurnActive();
  void ActiveNormalCamera();
  void LootCamera();
  void WinCamera(bool isPlayerWin);
  void ResultCamera(bool isPlayerWin);
  // True, and counts anew, when enough levels have been won since the last interstitial.
  [[nodiscard]] bool ShouldShowInter();

  // Unlocks and equipment: game_controller_equipment.cpp

  // True runs the unlock after a super boss; false takes an offered skin back.
  void SkinUnlockedCamera(bool isNextSkin);
  void ClaimSkinCharacter(bool isClaim);
  // COUNT previews the class after the one in hand.
  void ChangeWeapon(bool isPreview, EquipmentType equipmentType);
  void ChangeWeapon(EquipmentType equipmentType, int indexWeaponLoad, bool isPreview);
  void ChangeWeaponPreview(EquipmentType equipmentType, int indexWeaponLoad);
  void ChangeWeaponWithUIIngame(Callback<> loadWeaponDone);
  void ChangeEquipmentData(EquipmentType equipmentType, const EquipmentData* equipmentData, bool isPreview);
  void ChangeSkinWeapon();
  void ChangeSkin();
  void UnEquipSkinMainPlayer();
  void EquipSkin(SkinData* skinData);
  void Evolution(bool isActive);

  // The shop and showcases: game_controller_shop.cpp

  void OpenShopView();
  void LeaveShopView();
  void SetShopViewEnable(bool isEnable);
  void SetCameraWeaponShopEneable(bool isEnable);
  void ChangeTabShopView(TAB_SHOP tab);
  void ReviewCombo(int indexCombo, bool isActive, Callback<> callback);
  void ReviewComboWeaponShop(int indexCombo, bool isActive);
  void ReviewComboWithRoot(EquipmentType equiment, int indexCombo, const EquipmentData* equipmentData, bool isFinishHit,
                           bool isRangeAttack);
  void EndSessionGacha();

  void AfterRead(const Reader& in) const;

  Ref<PlayerController> mainPlayer;
  Ref<OpponentController> enemy;
  Ref<SuperBossController> superBossController;
  Ref<PowerBarControl> powerBar;
  bool isLevelSuperBoss = false;
  // Spares the player a trial weapon at the next match's start.
  bool hasJustClaimedWeapon = false;
  // The levels won since the last interstitial.
  int LevelPlayed = 0;
  // A designer's switches: every level is a super boss's; nobody runs out of hit points.
  bool isCheatBossLevel = false;
  bool isTraining = false;

 private:
  struct FighterValues {
    const WeaponData* weaponData = nullptr;
    std::int64_t hp = 0;
    std::int64_t atkDamage = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { EndSlowMotion(); }
  void BindEvents();
  template <class Function>
  [[nodiscard]] Callback<> ForLevel(Function function) {
    return {&*level, std::move(function)};
  }
  void After(float seconds, std::function<void()> action) { DelayedCall(seconds, ForLevel(std::move(action))); }
  [[nodiscard]] std::array<PlayerController*, 2> StickFigures() const;
  void VictoryShot();

  void CheatLevel(int levelNumber);
  void ClearStage();
  static void ShowPreMatchControls();
  void ChooseLevel();
  void ReleaseModels();
  void ComputeFighters();
  void PlaceFighters();
  Routine FirstRunHandle(const LevelConfigs& config, bool levelSuperBoss, Callback<> callback);
  void LoadSkin(SkinName name, std::function<void(SkinData*)> onLoaded);
  void LoadSuperBoss(SkinName name);
  void SetUpFighters(bool isReset);
  void SetUpOrdinaryOpponent(bool isReset);
  void StartMatch(int configuredLevel);
  void OfferRewardDialog(int configuredLevel);
  [[nodiscard]] bool ShouldOfferTrialWeapon(int configuredLevel) const;
  void AskForConnection();

  void BeginPlayerTurn();
  void BeginOpponentTurn();
  void AnnounceStarTarget();
  void GrantBoost(BoostItem boostItem);
  void BuyBoostWithAd(BoostItem boost, std::string trackedName, Callback<> afterAd = {});

  Routine SlowMotion();
  void EndSlowMotion();

  void UnlockWeaponClass(EquipmentType equipmentType);
  void OfferSkin();
  void MorphInto(SkinName name, Callback<> onDone);
  void ReturnFromUnlock();
  void PreviewWeaponClass(EquipmentType equipmentType);

  void LeaveShopStage();
  void PairFighters(bool isOnStage);

  Ref<CameraController> cameraController;
  // Draws the opponent's portrait.
  Ref<Camera> cameraEnemy;
  Ref<TreasureObject> treasure;
  Ref<SfxPlayer> attackSfx;
  Ref<SfxPlayer> hitSfx;
  int layerPlayer = -1;
  int layerEnemy = -1;

  // Owns the level's delayed calls and loads.
  std::optional<Owner> level{std::in_place};
  const LevelConfigs* levelConfig = nullptr;
  FighterValues playerValues;
  FighterValues enemyValues;
  bool isLevelSuperBossUnlockNewWeapon = false;

  // The player's stays loaded from level to level.
  Ref<SkinData> skinPlayerData;
  Ref<SkinData> skinEnemyData;
  // Loaded for an unlock, and not worn yet.
  Ref<SkinData> incomingSkin;
  bool isSkinOnOffer = false;
  bool isChangingSkin = false;

  TurnOfCharacter turn = TurnOfCharacter::NONE;
  // Until the player's first tap.
  bool isFirstTurn = true;
  RoutineHandle turnCoroutine;
  RoutineHandle slowMotion;
  bool isInSlowMotion = false;
  bool isReviewingMode = false;
};

}  // namespace game
