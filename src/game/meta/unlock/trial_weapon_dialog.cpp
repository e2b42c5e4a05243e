/*
 * Picks a variant on opening, shows its icon and, after a rewarded ad, sends it out as a preview.
 * Closing by the other button skips the loan and returns to the "InGame" view.
 */
#include "game/meta/unlock/trial_weapon_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/save/player_save_data.h"
#include "game/screens/framework/view_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"

namespace game {

REGISTER_COMPONENT(TrialWeaponDialog, ACTION(ClaimReward), ACTION(CloseBtnHandle));

void TrialWeaponDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void TrialWeaponDialog::OnWillShow(const ScreenParams& /*params*/) {
  const EquipmentData* variant = PlayerSaveData::Ins()->RandomEquipmentUnlocked();
  // With no variant to lend there is nothing to show, so the dialog hides at once and leaves its
  // picture and stored choice unchanged.
  if (!variant) return Hide(/*instantHide=*/true);
  // Kept in a member because Lend needs it only when the ad has answered, after this call has
  // returned.
  equipmentRewardData = variant;
  imgWeapon->sprite = variant->icon;
}

void TrialWeaponDialog::ClaimReward(int /*factorReward*/) {
  const auto settle = [this](bool isRewarded, AdError /*error*/) {
    Hide();
    if (isRewarded) Lend();
  };
  AdsManager::Ins()->ShowRewardedAds({this, settle});
}

void TrialWeaponDialog::Lend() const {
  GameEvent::OnChangeEquipmentDataWithType(equipmentRewardData->equipmentType, equipmentRewardData,
                                           /*isPreview=*/true);
  TrackingManager::Ins()->SendTracking({"Ads", "TryWeapon"});
}

void TrialWeaponDialog::CloseBtnHandle() {
  GameEvent::OnResetSessionGacha();
  Hide();
  ViewManager::Ins()->Show("InGame");
}

}  // namespace game
