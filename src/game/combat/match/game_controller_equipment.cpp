/*
 * Changes what the player's fighter wears and holds, in the save as well as on the model. After a
 * super boss, `SkinUnlockedCamera` leads either to a new weapon class or to a skin offer; the
 * offer puts the skin on first, and `ClaimSkinCharacter` then keeps it or morphs back. Weapon
 * changes end in the fighter's `ChangeEquipment`, and previews leave the save as it was. Skins
 * load asynchronously, so their steps are chained as callbacks, and `skinPlayerData` holds the one
 * being worn.
 */
#include "game/combat/arena/config_map.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"
#include "game/framework/assets/addressable_manager.h"
#include "game/framework/pools/pool_manager.h"
#include "game/meta/unlock/unlock_weapon_info.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/weapons/cameras/camera_controller.h"

namespace game {
namespace {

constexpr float kUnlockPause = 1;
constexpr float kPauseAfterClaim = 1.5f;
constexpr float kPauseAfterRefusal = 4;
constexpr int kShowcaseCombo = 1;

const CharacterSkinConfig* SkinConfig(int skin) {
  return GameLevelConfig::Instance()->FindSkin(static_cast<SkinName>(skin));
}

void ReturnFromEvolution() {
  // The handler is cleared before the match's view returns, so a later reset of the animation
  // can't call it again.
  GameEvent::OnForceResetAnimDone = nullptr;
  ViewManager::Ins()->HideView("Empty");
  ViewManager::Ins()->Show("InGame");
  GameEvent::OnResetSessionGacha();
}

}  // namespace

void GameController::SkinUnlockedCamera(bool isNextSkin) {
  ConfigMap& arena = *ConfigMap::Instance();
  // Taking the skin back needs no record of the old one: an offer doesn't touch
  // `currentSkinCharacter`, so the save still names it.
  if (!isNextSkin) {
    arena.OpenWithoutSetUp();
    MorphInto(static_cast<SkinName>(PlayerSaveData::Ins()->currentSkinCharacter), {});
    return;
  }
  cameraController->SkinUnlockedCamera(true);
  bool hasLockedClass = false;
  const EquipmentType newClass = PlayerSaveData::Ins()->GetNewEquipmentTypeUnlock(hasLockedClass);
  // A weapon class is unlocked only if one is still locked and this level is marked to give it. If
  // either is missing, the unlock is a skin.
  const bool isSkin = !hasLockedClass || !isLevelSuperBossUnlockNewWeapon;
  const auto unlock = [this, isSkin, newClass] {
    if (isSkin) return OfferSkin();
    After(kUnlockPause, [this, newClass] { UnlockWeaponClass(newClass); });
  };
  arena.OpenTransformSkin(mainPlayer->GetNode(), isSkin, ForLevel(unlock));
}

void GameController::UnlockWeaponClass(EquipmentType equipmentType) {
  const WeaponData& weaponData = *WeaponSkinConfig::Instance()->GetWeaponData(equipmentType);
  // The class needs at least one variant, since `front()` on an empty list is undefined.
  const EquipmentData& variant = weaponData.weapons.front();
  PlayerSaveData& save = *PlayerSaveData::Ins();
  save.EquipWeapon(variant);
  UserInventory::Ins()->AddAssets(variant.id);
  if (save.currentClassUnlocked == 2) GameEvent::OnFirstUnlockNewWeapon();

  const UnlockWeaponInfo info{.equipmentType = equipmentType, .equipmentID = variant.id, .backToResult = true};
  mainPlayer->AnimChangeWeapon(weaponData, variant, layerPlayer,
                               ForLevel([] { ConfigMap::Instance()->TransformWeapon(); }),
                               ForLevel([info] { DialogManager::Ins()->ShowWithParams("UnlockWeapon", {info}); }));
}

void GameController::OfferSkin() {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  const SkinName skin = save.GetNextSkinNameCharacter();
  Log::Error("Skin Unlocked: {}", EnumName(skin));
  // `MAX_SKIN_PLAYER` stands for no skin left to offer. The view then opens at once, without a
  // morph, and is told that there is none.
  isSkinOnOffer = skin != SkinName::MAX_SKIN_PLAYER;
  const Callback<> showOffer =
      ForLevel([isOffered = isSkinOnOffer] { ViewManager::Ins()->ShowWithParams("UnlockSkin", {isOffered}); });
  if (!isSkinOnOffer) return showOffer();
  // `ClaimSkinCharacter` finds the offered skin through this field, so it must be written before
  // the player can answer.
  save.currentSkinPrevUnlocked = ToInt(skin);
  MorphInto(skin, showOffer);
}

// Runs in stages: load the skin, start the effect, pause for a second, take the old skin off, play
// the change, then put the new one on and call `onDone`. The fighter keeps its old skin until the
// load and the pause are over.
void GameController::MorphInto(SkinName name, Callback<> onDone) {
  const auto finish = [this, onDone] {
    // `skinPlayerData` already holds the new skin here, so this call just dresses the fighter and
    // retakes the portrait.
    EquipSkin(skinPlayerData);
    ConfigMap::Instance()->FinishTransformSkin();
    onDone();
  };
  const auto reveal = [this, finish] {
    // The old skin must come off before `skinPlayerData` is overwritten, as that field is the
    // record of what is worn.
    UnEquipSkinMainPlayer();
    skinPlayerData = std::exchange(incomingSkin, nullptr);
    mainPlayer->AnimChangeSkin(skinPlayerData, layerPlayer, ForLevel(finish));
  };
  LoadSkin(name, [this, reveal](SkinData* skin) {
    incomingSkin = skin;
    mainPlayer->ActiveSusanoEffect(true);
    After(kUnlockPause, reveal);
  });
}

// With every skin owned only the two levels are on offer, and a refusal leaves the fighter as it is.
void GameController::ClaimSkinCharacter(bool isClaim) {
  // Clearing the flag as it is read makes an offer count once, so a second answer can't grant or
  // revert the skin again.
  const bool wasSkinOnOffer = std::exchange(isSkinOnOffer, false);
  if (!isClaim) {
    if (wasSkinOnOffer) SkinUnlockedCamera(false);
    // The 4 seconds run from the refusal, alongside the morph back, and not from the end of it.
    After(kPauseAfterRefusal, [this] { ReturnFromUnlock(); });
    return;
  }
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // The saved levels rise first and the raised values are passed on: from power 5 and health 7,
  // the fighter is upgraded to 6 and 8. This happens whether or not a skin was on offer.
  UpgradeBothHPAndPower(++save.currentMaxPowerLevel, ++save.currentMaxHpLevel);
  // The flag matters as much as the lookup: with nothing on offer, `currentSkinPrevUnlocked` may
  // still name a skin from an earlier offer.
  if (const CharacterSkinConfig* offered = SkinConfig(save.currentSkinPrevUnlocked); offered && wasSkinOnOffer) {
    ++save.currentUnlockedSkinCharacter;
    save.currentSkinCharacter = ToInt(offered->skinName);
    UserInventory::Ins()->AddAssets(offered->id);
  }
  PoolManager::Instance()->ReturnAllPool();
  After(kPauseAfterClaim, [this] { ReturnFromUnlock(); });
}

void GameController::ReturnFromUnlock() {
  cameraController->SkinUnlockedCamera(false);
  GameEvent::OnWinCamera(true);
  ViewManager::Ins()->Show("InGame");
}

void GameController::ChangeWeapon(bool isPreview, EquipmentType equipmentType) {
  // Attacks under way are reset on both stick figures before the weapon changes, for a preview and
  // a real change alike. A real change then ignores `equipmentType` and takes the next weapon from
  // the save.
  for (PlayerController* fighter : StickFigures()) fighter->ForceResetAnimAttack({});
  if (!isPreview) return ChangeWeaponWithUIIngame({});
  for (PlayerController* fighter : StickFigures()) fighter->CachePositionInit(false, false);
  PreviewWeaponClass(equipmentType == EquipmentType::COUNT ? ClassAfter(mainPlayer->currentEquipment) : equipmentType);
}

// In the variant last used, or the first of a class that is still locked.
void GameController::PreviewWeaponClass(EquipmentType equipmentType) {
  mainPlayer->currentEquipment = equipmentType;
  const WeaponData& weaponData = *WeaponSkinConfig::Instance()->GetWeaponData(equipmentType);
  const EquipmentData* variant = PlayerSaveData::Ins()->LastUsedVariant(weaponData);
  if (!variant) return ChangeWeaponPreview(equipmentType, 0);
  mainPlayer->ChangeEquipment(equipmentType, layerPlayer, *variant, {}, /*isRunAnimShow=*/false);
}

void GameController::ChangeWeapon(EquipmentType equipmentType, int indexWeaponLoad, bool isPreview) {
  if (!isPreview) PlayerSaveData::Ins()->currentEquipment = equipmentType;
  ChangeWeaponPreview(equipmentType, indexWeaponLoad);
}

void GameController::ChangeWeaponPreview(EquipmentType equipmentType, int indexWeaponLoad) {
  mainPlayer->ChangeEquipment(equipmentType, layerPlayer, indexWeaponLoad, {});
}

void GameController::ChangeWeaponWithUIIngame(Callback<> loadWeaponDone) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  const EquipmentData* next = save.GetNextWeaponChange();
  // With no other weapon to change to, the callback still runs, so a caller waiting for it can go
  // on.
  if (!next) return loadWeaponDone();
  // The save and the fighter are given the same class together; `PreviewWeaponClass` changes the
  // fighter's alone.
  save.currentEquipment = mainPlayer->currentEquipment = next->equipmentType;
  save.currentEquipmentDataID = next->id;
  mainPlayer->ChangeEquipment(next->equipmentType, layerPlayer, *next, std::move(loadWeaponDone),
                              /*isRunAnimShow=*/false);
}

void GameController::ChangeEquipmentData(EquipmentType equipmentType, const EquipmentData* equipmentData,
                                         bool isPreview) {
  // Without data nothing happens: the fighter keeps its weapon and the save isn't written.
  if (!equipmentData) return;
  if (!isPreview) {
    PlayerSaveData::Ins()->EquipWeapon(*equipmentData);
    PlayerSaveData::Ins()->Save();
  } else if (!mainPlayer->IsReviewing()) {
    mainPlayer->DoPowerUPAnim();
  }
  mainPlayer->ChangeEquipment(equipmentType, layerPlayer, *equipmentData, {}, /*isRunAnimShow=*/false);
}

void GameController::ChangeSkinWeapon() { mainPlayer->ChangeSkinEquipment(mainPlayer->currentEquipment, layerPlayer); }

void GameController::ChangeSkin() {
  // The new skin arrives some time after the request. Until then further calls are ignored, or two
  // loads could finish in either order and both dress the fighter.
  if (isChangingSkin) return;
  const CharacterSkinConfig* next = SkinConfig(ToInt(PlayerSaveData::Ins()->GetNextSkinChange()));
  // The null test must come first, because the ownership test reads `next->id`.
  if (!next || !UserInventory::Ins()->IsOwnedAssets(next->id)) return;

  UnEquipSkinMainPlayer();
  mainPlayer->ChangeDummyMat();
  isChangingSkin = true;
  // The save names the new skin only once it has loaded, so a change that is cut short leaves the
  // old one recorded.
  const auto wear = [this, name = next->skinName](SkinData* skin) {
    PlayerSaveData::Ins()->currentSkinCharacter = ToInt(name);
    EquipSkin(skin);
    isChangingSkin = false;
  };
  AddressableManager::CreateAsset<SkinData>(next->prefab, {&*level, wear});
}

// The portrait beside the health bar is taken again, so that it wears the new skin too.
void GameController::EquipSkin(SkinData* skinData) {
  skinPlayerData = skinData;
  mainPlayer->EquipSkin(skinData, layerPlayer, /*isHumanBoss=*/false);
  mainPlayer->Capture();
}

void GameController::Evolution(bool isActive) {
  if (isActive) {
    for (PlayerController* fighter : StickFigures()) fighter->SetReviewing(true);
    ViewManager::Ins()->HideView("InGame");
    ViewManager::Ins()->Show("Empty");
    DialogManager::Ins()->Show("Evolution");
    cameraController->ChangeCamera(CameraNameState::EVOLUTION, ForLevel([this] { mainPlayer->Evolution(); }));
    return;
  }
  cameraController->ChangeCamera(CameraNameState::NORMAL);
  // The way back to the match's view hangs on this callback: `ReturnFromEvolution` hides the empty
  // view that was shown on entry.
  mainPlayer->ReviewCombo(kShowcaseCombo, /*isActive=*/false, ForLevel(&ReturnFromEvolution));
}

}  // namespace game
