#pragma once

#include "game/screens/framework/dialog.h"

namespace engine {
class Image;
}

namespace game {

struct EquipmentData;

// "TrialWeapon" lends, for an ad, the next variant of the equipped class for one match. Nothing of it is saved.
class TrialWeaponDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, imgWeapon)

  void AfterRead(const Reader& in) const;
  // Closes the dialog however the ad ends.
  void ClaimReward(int factorReward);
  void CloseBtnHandle();

 private:
  void OnWillShow(const ScreenParams& params) override;
  void Lend() const;

  Ref<Image> imgWeapon;

  const EquipmentData* equipmentRewardData = nullptr;
};

}  // namespace game
