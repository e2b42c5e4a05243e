#pragma once

#include "game/screens/tutorial/ui_tutorial_step.h"

namespace game {

// Level 1 teaches the tap: twice with the marker held at the centre, then running free.
class UITutorialStep1 final : public UITutorialAttackStep {
 public:
  FIELDS_EXTENDING(UITutorialAttackStep, boostHPObj, boostPowerObj)

  void AfterRead(const Reader& in) const;
  void SetUp(TutorialDialog& owner) override;
  void PrepareForLevel() override;
  void BoostHP();
  void BoostPower();

 private:
  Ref<Node> boostHPObj;
  Ref<Node> boostPowerObj;
  Tween delayTween;
};

}  // namespace game
