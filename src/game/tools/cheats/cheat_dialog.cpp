/*
 * Carries out the testers' commands from the dialog's buttons and toggle. The two level commands
 * hand their last step to AbandonLevel, which first clears the screens and then starts the level
 * from the changed save data. The weapon and one-hit commands act at once and leave the running
 * level alone.
 */
#include "game/tools/cheats/cheat_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"
#include "game/combat/game_event.h"
#include "game/combat/match/travel.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"
#include "game/framework/helpers/game_define.h"
#include "game/screens/framework/dialog_manager.h"
#include "game/screens/framework/view_manager.h"
#include "game/tools/cheats/cheat_entry.h"

namespace game {
namespace {

constexpr int kAllKeys = 3;

void JumpToLevel(int level) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // The save data is changed before the event or the journey starts, so that whatever these set
  // off finds the new level.
  save.currentLevel = save.currentLevelEnemy = level;
  save.lastEnemyWeaponSkin = -1;

  const LocationItem& location = GameLevelConfig::Instance()->LocationOfLevel(level);
  // A level in the current location needs no journey; the event alone is enough.
  if (location.id == save.currentLocationID) return GameEvent::OnCheatLevel(level);
  TravelTo(location);
}

void RestartWithAllKeys() {
  PlayerSaveData::Ins()->keysGacha = kAllKeys;
  GameEvent::OnNextLevel(true);
}

}  // namespace

REGISTER_COMPONENT(CheatDialog, ACTION(GoLevelCheatBtnHandle), ACTION(FullKeyCheatBtnHandle),
                   ACTION(UnlockAllWeaponBtnHandle), ACTION(OneHitKOChecked));

void CheatDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void CheatDialog::GoLevelCheatBtnHandle() {
  const std::optional<int> level = ReadCheatEntry(*inputFieldCheatLevel);
  // An entry such as 0 or a word does nothing and leaves the running level as it is. The number is
  // captured by copy, since the routine goes on after this handler has returned.
  if (level) StartRoutine(AbandonLevel([level] { JumpToLevel(*level); }));
}

void CheatDialog::FullKeyCheatBtnHandle() { StartRoutine(AbandonLevel(RestartWithAllKeys)); }

// Any screen may be halfway through a reward or a lesson. New copies take their places at the frame's end, when the old
// ones can act no more, and all that those were waiting for goes with them.
Routine CheatDialog::AbandonLevel(std::function<void()> startNext) {
  co_await EndOfFrame();
  ViewManager::Ins()->UnloadAll();
  // This dialog is spared because its own routine is still running and has yet to call
  // `startNext`.
  DialogManager::Ins()->ReloadAllBut(*this);
  startNext();
}

void CheatDialog::UnlockAllWeaponBtnHandle() {
  UserInventory& inventory = *UserInventory::Ins();
  for (const Shared<WeaponData>& weaponData : WeaponSkinConfig::Instance()->weaponDatas) {
    for (const EquipmentData& variant : weaponData->weapons) inventory.AddAssets(variant.id);
  }
  // Saves once, after all variants have been added.
  inventory.Save();
}

void CheatDialog::OneHitKOChecked() { GameDefine::oneHitKOEnemy() = oneHitKOToggle->IsOn(); }

}  // namespace game
