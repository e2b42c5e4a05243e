#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace game {

// The record that the dialog "UnlockWeapon" is opened with.
struct UnlockWeaponInfo {
  std::string nameDialogReopen;
  EquipmentType equipmentType{};
  std::string equipmentID;
  bool backToResult = false;
  Callback<> cb;
};

}  // namespace game
