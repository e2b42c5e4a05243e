#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/screens/framework/dialog.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class AdsAdmobNative;

// "DoubleReward" offers twice a wheel's prize, its `SpinRateItem` parameter, for an ad. It pays nothing itself: it
// tells the wheel the factor, once a showing.
class DoubleRewardDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, currentRewardImg, currentRewardName, nextRewardImg, nextRewardName, claimDoubleBtn,
                   AdsAdmobNative)

  void AfterRead(const Reader& in) const;
  [[nodiscard]] static std::string_view GetName(RewardedType type);

  void ClaimDoubleRewardBtnHandle();
  void CloseBtnHandle() { Claim(1); }

 private:
  void OnWillShow(const ScreenParams& params) override;
  void Claim(int factor);

  Ref<Image> currentRewardImg;
  Ref<Label> currentRewardName;
  Ref<Image> nextRewardImg;
  Ref<Label> nextRewardName;
  Ref<Button> claimDoubleBtn;
  // Optional.
  Ref<game::AdsAdmobNative> AdsAdmobNative;

  // Lives until the prize is claimed, and takes a pending ad's answer with it.
  std::optional<Owner> offer;
};

}  // namespace game
