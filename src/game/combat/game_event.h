#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "game/data/enums/equipment_enums.h"
#include "game/data/enums/match_enums.h"
#include "game/data/enums/sound_event.h"

namespace game {

struct EquipmentData;
struct WeaponData;

// The bus between the match and everything around it. Raising is a plain call, which does nothing while nobody listens.
// A `Callback` has one handler, the last assigned; an `Event` has all that were added. Handlers die with their owners.
struct GameEvent {
  template <class... Args>
  using Callback = engine::Callback<Args...>;
  template <class... Args>
  using Event = engine::Event<Args...>;

  // The match controller: the flow of a level.
  static inline Callback<> OnFirstMoveDone;
  static inline Callback<> OnPlayerAttack;
  static inline Callback<> OnForceEnemyAttack;
  static inline Callback<> OnEndTurn;
  // The argument is true when the player's fighter is the one to play the finishing move.
  static inline Callback<bool /*isMainPlayer*/> OnFinishHit;
  static inline Callback<> OnFinalHitSlowmotion;
  static inline Callback<> OnOneMoreTurn;
  static inline Callback<bool /*isReset*/> OnNextLevel;
  static inline Event<> OnResetLevel;
  static inline Callback<int /*level*/> OnCheatLevel;

  // The match controller: boosts, upgrades and unlocks.
  static inline Callback<> OnBlockActive;
  static inline Callback<> OnPowerBoostActive;
  static inline Callback<> OnHpBoostActive;
  static inline Callback<BoostItem> OnTutorialBoostItem;
  static inline Callback<int /*levelHP*/> OnUpgradeHP;
  static inline Callback<int /*levelPower*/> OnUpgradePower;
  static inline Callback<bool /*isActive*/> OnEvolution;
  static inline Callback<bool /*isClaim*/> OnClaimSkin;

  // The match controller: equipment.
  static inline Callback<> OnChangeSkin;
  static inline Callback<> OnChangeSkinWeapon;
  // COUNT stands for the class after the current one.
  static inline Callback<bool /*isPreview*/, EquipmentType> OnChangeWeapon;
  static inline Callback<Callback<> /*loadWeaponDone*/> OnChangeWeaponWithUIInGame;
  static inline Callback<EquipmentType, int /*indexWeaponLoad*/, bool /*isPreview*/> OnChangeWeaponWithType;
  static inline Callback<EquipmentType, const EquipmentData*, bool /*isPreview*/> OnChangeEquipmentDataWithType;

  // The match controller: the shop and showcases.
  static inline Callback<> OnOpenShopView;
  static inline Callback<> OnLeaveShopView;
  static inline Callback<TAB_SHOP> OnChangeTabShopView;
  static inline Callback<int /*indexCombo*/, bool /*isActive*/, Callback<>> OnReviewCombo;
  static inline Callback<int /*indexCombo*/, bool /*isActive*/> OnReviewComboWithWeaponShop;
  static inline Callback<EquipmentType, int /*indexCombo*/, const EquipmentData*, bool /*isFinishHit*/,
                         bool /*isRangeAttack*/>
      OnReviewComboWithRoot;
  // Ends any showcase.
  static inline Callback<> OnResetSessionGacha;

  // The match controller: cameras, and the steps that go with them.
  static inline Callback<> OnNormalCamera;
  static inline Callback<bool /*isPlayerWin*/> OnWinCamera;
  // Frames the ending again, as the result screen first showed it, after a prize's showcase has moved the camera.
  static inline Callback<bool /*isPlayerWin*/> OnResultCamera;
  static inline Callback<> OnLootCamera;
  static inline Callback<bool /*isNextSkin*/> OnSkinUnlockedCamera;
  static inline Callback<bool /*isEnable*/> OnChangeCameraToComboShop;
  static inline Callback<bool /*isEnable*/> OnChangeCameraToWeaponShop;

  // The match controller: sounds. The first cuts off the one before it, the second overlaps.
  static inline Callback<SoundEvent> OnAttackTriggerSound;
  static inline Callback<SoundEvent> OnPlayOnShotSound;

  // The camera rig.
  static inline Callback<bool /*isPlayerWin*/> OnDeadCamera;
  static inline Callback<bool /*isActiveCam*/> OnWeaponUnlockedCamera;

  // The power bar.
  static inline Callback<std::int64_t /*maxDamage*/> OnUpdateMaxDamagePowerbar;
  // Stops the marker at the centre and calls back.
  static inline Callback<Callback<>> OnForceWiseClockCenter;

  // The tutorial: the first turn of a set-up was offered, but the match waits for a connection and the level will be
  // set up again.
  static inline Callback<> OnFirstTurnHeldBack;

  // The fighter that was last asked to stop its attack; raised whenever a fighter enters its idle state.
  static inline Callback<> OnForceResetAnimDone;

  // The in-game view: the duel.
  static inline Callback<> OnReRegisActionStart;
  static inline Callback<> OnSetUpSuperBoss;
  static inline Callback<> OnActiveAttackUI;
  static inline Callback<bool /*isBlockActive*/, bool /*isPowerActive*/, bool /*isActiveHP*/> OnBoostInGameActiveUI;
  static inline Callback<int /*hit*/> OnCountHit;
  static inline Callback<> OffCountHit;
  static inline Callback<int /*threeTurnCount*/, float /*damageEachStar*/> OnActiveStarFill;
  static inline Callback<std::int64_t /*damage*/, int /*totalComboInPowerbar*/> OnCalculateStar;
  static inline Event<> OnShowFatality;
  static inline Callback<bool /*isPlayerWin*/, bool /*isCanRevive*/> OnEnding;
  static inline Callback<std::int64_t /*reward*/> EndLevel;

  // The in-game view: its panels.
  static inline Callback<bool /*isActive*/> OnActiveInventory;
  static inline Callback<bool /*isActive*/> OnActiveInventoryWithTutorial;
  static inline Callback<bool /*isNextLevel*/> OnActiveUpgradeZone;
  static inline Callback<bool /*isNextLevel*/> OnActiveUpgradeZoneWithOutResetHealhUI;
  static inline Callback<> OnForceRefreshUIInGameView;
  static inline Callback<int /*keyGacha*/, bool /*isRunAnim*/> OnChangeKeyGachaUI;
  static inline Callback<> OnEvolutionValueChange;
  static inline Callback<> OnCheckProgressMiniLuckySpin;

  // The shop.
  static inline Callback<EquipmentType> onChangeEquipmentInShop;
  static inline Callback<> OnFinishReviewComboDone;

  // The result screen and its star track.
  static inline Callback<> OnClaimingSpinPoint;
  static inline Event<> OnShowSpin;
  static inline Event<> OnEndSpin;

  // The wheel that was opened last.
  static inline Callback<int /*factorReward*/> OnClaimDoubleReward;

  // The registry of effect pools: one more pool is ready.
  static inline Callback<> OnPoolLoaded;

  // Hooks that nobody handles.
  static inline Callback<> OnFirstUnlockNewWeapon;
  static inline Callback<const WeaponData*, EquipmentType, const EquipmentData*> OnChangeWeaponSkinPreview;
};

}  // namespace game
