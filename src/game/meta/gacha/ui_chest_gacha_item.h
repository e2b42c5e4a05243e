#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class GachaDialog;

// One chest of the board: closed, then opening, then showing its prize.
class UIChestGachaItem final : public Component {
 public:
  FIELDS(openBox, closeBox, effect, cashRewardObj, cashRewardtxt, weaponRewardObj, weaponRewardImg)

  void AfterRead(const Reader& in) const;
  void SetUp(GachaDialog& dialog);

  void OpenBoxBtnHandle();
  void OpenBox(bool isOpen);
  // Each shows its prize once the open chest has all but faded.
  void ShowRewardWeapon();
  void ShowRewardCash(std::int64_t cashReward);

  void ForceHideEffect();
  // A grey chest refuses to open.
  void ChangeMatBox(bool isGrey);

  Callback<UIChestGachaItem&> OnOpenBox;

 private:
  Ref<Image> openBox;
  Ref<Image> closeBox;
  // Optional.
  Ref<Node> effect;
  Ref<Node> cashRewardObj;
  Ref<Label> cashRewardtxt;
  Ref<Node> weaponRewardObj;
  Ref<Image> weaponRewardImg;

  Ref<GachaDialog> gachaDialog;
  bool isOpened = false;
  bool greyScaleBox = false;
};

}  // namespace game
