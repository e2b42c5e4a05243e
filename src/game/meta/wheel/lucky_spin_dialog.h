#pragma once

#include "game/meta/wheel/wheel_dialog.h"

namespace game {

struct EquipmentData;

// "LuckySpin", the star track's gift: one free spin, then one for an ad, with a weapon as the top prize. A won weapon
// is presented by "UnlockWeapon", after which the wheel goes on where it was.
class LuckySpinDialog final : public WheelDialog {
 public:
  FIELDS_EXTENDING(WheelDialog, slotSpecialReward, noThanks)

  void AfterRead(const Reader& in) const;

  using RateItem = SpinRateItem;

  void Spin(bool /*isAds*/) { StartSpin(); }
  void BtnAdsHandle();
  void CloseBtnHandle();

 private:
  void FirstRun() override;
  void RefeshTotalSpin() override;
  void UpdateOdds(RateItem& drawn) override;
  void OnSpinDone(UISlotSpinItem& slot) override;
  [[nodiscard]] Node& CloseControl() const override { return *noThanks; }

  [[nodiscard]] static const LuckySpinTimes& CurrentTable();
  [[nodiscard]] const std::vector<SlotSpinItem>& GetCurrentLuckyRatioRate() const;
  [[nodiscard]] const SlotSpinItem& CashRow() const;
  [[nodiscard]] UISlotSpinItem& TopSlot() const { return *uiSlotSpinItems.front(); }

  void SetUp(const std::vector<SlotSpinItem>& rows);
  void OfferWeapon();
  void ReplaceWeaponOddsByCash();
  void PresentWeapon();

  // Marks the top slot while it holds a weapon.
  Ref<Node> slotSpecialReward;
  Ref<Node> noThanks;

  // Which of the table's two lists the next draw uses.
  int timesSpin = 1;
  // The spins left in this opening.
  int totalSpin = 0;
  bool isContinueSpin = false;
  // Null when the player owns every variant of the equipped class.
  const EquipmentData* equipmentRewardData = nullptr;
};

}  // namespace game
