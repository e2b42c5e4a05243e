#pragma once

#include "game/meta/unlock/stat_growth.h"
#include "game/screens/framework/dialog.h"

namespace engine {
class Button;
}

namespace game {

// A dialog under which the fighter shows off its first combo while its stats count up. Then one button ends the scene.
class ShowcaseDialog : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, growth, getWpBtn)

  void AfterRead(const Reader& in) const;
  // Counts once a showing.
  void GetWeaponBtnHandle();

 protected:
  static constexpr int kShowcaseCombo = 1;

  // For `OnWillShow`, once the saved levels have risen from those that gave `before`.
  void BeginShowcase(StatGrowth::Stats before);

  Ref<StatGrowth> growth;

 private:
  // Hands the new levels to the fighter.
  virtual void UpgradeFighter() = 0;
  virtual void EndShowcase() = 0;

  Ref<Button> getWpBtn;
};

}  // namespace game
