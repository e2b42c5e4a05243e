#pragma once

#include "game/meta/unlock/showcase_dialog.h"
#include "game/meta/unlock/unlock_weapon_info.h"

namespace game {

// "UnlockWeapon" presents a weapon that its opener has granted and equipped. Each opening is worth a power level.
class UnlockWeaponDialog final : public ShowcaseDialog {
 public:
  FIELDS_EXTENDING(ShowcaseDialog, powerObj, hpObj)

  void AfterRead(const Reader& in) const;

  using UnlockWeaponInfo = game::UnlockWeaponInfo;

 private:
  void OnWillShow(const ScreenParams& params) override;
  void UpgradeFighter() override;
  void EndShowcase() override;
  void ReturnToOpener();

  Ref<Node> powerObj;
  Ref<Node> hpObj;

  UnlockWeaponInfo info;
};

}  // namespace game
