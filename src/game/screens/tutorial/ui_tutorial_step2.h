/*
 * Declares the lesson on upgrades, with one set of widgets for each of the two purchases. The
 * button actions and `Rewind` change the inherited `miniStep`, and `ShowStage` then brings the
 * widgets into line with it.
 */
#pragma once

#include "game/screens/tutorial/ui_tutorial_step.h"

namespace engine {
class Label;
}

namespace game {

class Upgrade;

// Level 2 has the player buy a level of power and one of hit points, then hands over to the in-game view.
class UITutorialStep2 final : public UITutorialStep {
 public:
  FIELDS(hpImgs, handPointerHP, upgradeHPBtn, valueHPUpPriceTxt, levelHPUpTxt, highlightHPObj, powerImgs,
         handPointerPower, upgradePowerBtn, valuePowerUpPriceTxt, levelPowerUpTxt, highlightPOWERObj)

  void AfterRead(const Reader& in) const;
  void SetUp(TutorialDialog& owner) override;
  void Rewind() override { Rewind(kBuyPower); }
  void Rewind(int toMiniStep) override;
  void Forget() override;

  void UpgradePower();
  void UpgradeHP();

 private:
  // The order matters: `Buy` adds 1 to get to the next stage, `SetUp` compares with `<=`, and the
  // 0 that `Forget` restores is `kBuyPower`.
  enum Stage { kBuyPower, kBuyHealth, kHandOver, kFight };

  [[nodiscard]] static bool WasTaughtInAnEarlierRun();
  void Buy(const Upgrade& upgrade, Button& button);
  void ShowStage();
  void HandOver();
  void LeaveTurnToPlayer() const;

  std::vector<Ref<Image>> hpImgs;
  Ref<Node> handPointerHP;
  Ref<Button> upgradeHPBtn;
  Ref<Label> valueHPUpPriceTxt;
  Ref<Label> levelHPUpTxt;
  Ref<Node> highlightHPObj;

  std::vector<Ref<Image>> powerImgs;
  Ref<Node> handPointerPower;
  Ref<Button> upgradePowerBtn;
  Ref<Label> valuePowerUpPriceTxt;
  Ref<Label> levelPowerUpTxt;
  Ref<Node> highlightPOWERObj;

  // While this is set, `SetUp` does not jump ahead to `kHandOver`.
  bool isRewind = false;
};

}  // namespace game
