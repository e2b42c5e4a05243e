#pragma once

#include <array>

#include "game/meta/wheel/spin_rate_item.h"
#include "game/screens/framework/dialog.h"

namespace engine {
class Button;
}

namespace game {

class AdsAdmobNative;
class CurrencyAnim;
class UISlotSpinItem;

// A six-slot reward wheel. A spin draws a row, turns its slot under the pointer and has the prize claimed through
// "DoubleReward"; until that is over the wheel shows no button.
class WheelDialog : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, roundSpin, speedSpin, anglePadding, eulerAngleSpinPart, circleSpin, asset, btnSpin, btnAds,
                   adsField, currencyAnim, AdsAdmobNative)

  static constexpr int kSlots = 6;

  // The answer of "DoubleReward".
  void ClaimReward(int factorReward);

  void AfterRead(const Reader& in) const;

 protected:
  struct Buttons {
    bool freeSpin = false;
    bool adSpin = false;
    bool close = false;
  };

  void OnWillShow(const ScreenParams& params) override;

  // Gives each slot its row, and the draw all of them.
  void SetUpRows(const std::vector<SlotSpinItem>& rows);
  void SetRatios(const std::vector<SlotSpinItem>& rows);
  void ShowButtons(Buttons buttons);
  void HideNativeAd();

  // Open, with no spin or prize under way.
  [[nodiscard]] bool IsWaitingForInput() { return IsShown() && !isBusy; }
  // False, and nothing happens, unless the wheel is waiting for input.
  bool StartSpin();
  // Offers the landing slot's prize.
  virtual void OnSpinDone(UISlotSpinItem& slot);

  std::array<float, kSlots> eulerAngleSpinPart{};
  Ref<Button> btnAds;

  std::array<Ref<UISlotSpinItem>, kSlots> uiSlotSpinItems;
  // The live odds.
  std::vector<SpinRateItem> ratios;

 private:
  // Sets an opening up, once the slots exist.
  virtual void FirstRun() = 0;
  // Shows the buttons of the spins that are left.
  virtual void RefeshTotalSpin() = 0;
  // `drawn` is one of `ratios`.
  virtual void UpdateOdds(SpinRateItem& /*drawn*/) {}
  [[nodiscard]] virtual Node& CloseControl() const = 0;

  void OnCreate() override;
  Routine Init();
  void MakeSlots(Node* slotTemplate);
  [[nodiscard]] UISlotSpinItem& ChooseItemReward();
  void SpinRotate(const UISlotSpinItem& slot);
  void EndPrize();
  void ShowNativeAd();

  float roundSpin = 5;
  // Degrees a second.
  float speedSpin = 450;
  // How far from its middle a slot may come to rest.
  float anglePadding = 0;
  Ref<Node> circleSpin;
  Prefab asset;
  Ref<Button> btnSpin;
  Ref<Node> adsField;
  Ref<CurrencyAnim> currencyAnim;
  // Optional.
  Ref<game::AdsAdmobNative> AdsAdmobNative;

  bool isSetUpDone = false;
  bool isBusy = false;
  Ref<UISlotSpinItem> itemChoose;
  Tween spinTween;
};

}  // namespace game
