/*
 * Leads the player through two purchases and then gives the turn to the in-game view. `miniStep`
 * holds the stage: `Buy` and `HandOver` move it on, and `SetUp`, `Rewind` and `Buy` all end in
 * `ShowStage`, which refreshes the prices and acts on the stage.
 */
#include "game/screens/tutorial/ui_tutorial_step2.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/data/save/user_currency.h"
#include "game/screens/in_game/upgrade.h"

namespace game {
namespace {

// A player who has upgraded and holds less cash than this counts as already taught.
constexpr double kCostOfTheLesson = 100;

void ShowUpgrade(const Upgrade& upgrade, Label& title, Label& price) {
  title.SetText(fmt::format("{} ({})", upgrade.Title(), upgrade.Level()));
  price.SetText(std::to_string(upgrade.Price()));
}

}  // namespace

REGISTER_COMPONENT(UITutorialStep2, ACTION(UpgradePower), ACTION(UpgradeHP));

void UITutorialStep2::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UITutorialStep2::SetUp(TutorialDialog& /*owner*/) {
  // Not on the way from the first purchase to the second, which looks just the same.
  if (miniStep <= kBuyHealth && !isRewind && WasTaughtInAnEarlierRun()) miniStep = kHandOver;
  ShowStage();
}

// Either upgrade above level 1 is enough, but only with too little cash for the lesson: power at
// level 2 gives true with 99 cash and false with 100.
bool UITutorialStep2::WasTaughtInAnEarlierRun() {
  const bool hasUpgraded = Upgrade::Power().Level() > 1 || Upgrade::Health().Level() > 1;
  return hasUpgraded && UserCurrency::Ins()->Cash()->Value() < kCostOfTheLesson;
}

void UITutorialStep2::Rewind(int toMiniStep) {
  miniStep = toMiniStep;
  // Stays set until `Forget`, so that later showings do not skip a lesson that was put back.
  isRewind = true;
  ShowStage();
}

void UITutorialStep2::Forget() {
  UITutorialStep::Forget();
  isRewind = false;
}

void UITutorialStep2::UpgradePower() { Buy(Upgrade::Power(), *upgradePowerBtn); }

void UITutorialStep2::UpgradeHP() { Buy(Upgrade::Health(), *upgradeHPBtn); }

void UITutorialStep2::Buy(const Upgrade& upgrade, Button& button) {
  // Disabled before the purchase, so that another tap cannot buy twice; `Recommend` enables the
  // button that comes next.
  button.SetEnabled(false);
  upgrade.Purchase();
  // Goes from `kBuyPower` to `kBuyHealth`, and from there to `kHandOver`, which `ShowStage`
  // carries out at once.
  ++miniStep;
  ShowStage();
}

void UITutorialStep2::ShowStage() {
  ShowUpgrade(Upgrade::Power(), *levelPowerUpTxt, *valuePowerUpPriceTxt);
  ShowUpgrade(Upgrade::Health(), *levelHPUpTxt, *valueHPUpPriceTxt);

  const Choice power{*upgradePowerBtn, *handPointerPower, *highlightPOWERObj, powerImgs};
  const Choice health{*upgradeHPBtn, *handPointerHP, *highlightHPObj, hpImgs};
  if (miniStep <= kBuyPower) {
    Recommend(power, health);
  } else if (miniStep == kBuyHealth) {
    Recommend(health, power);
  } else if (miniStep == kHandOver) {
    HandOver();
  } else {
    LeaveTurnToPlayer();
  }
}

void UITutorialStep2::HandOver() {
  // The next showing then finds `kFight` and goes to `LeaveTurnToPlayer`, so the hand-over is not
  // repeated.
  miniStep = kFight;
  GetNode().SetActive(false);
  GameEvent::OnForceRefreshUIInGameView();
  GameEvent::OnActiveUpgradeZoneWithOutResetHealhUI(true);
  GameEvent::OnActiveInventoryWithTutorial(true);
}

void UITutorialStep2::LeaveTurnToPlayer() const {
  // The dialog switches the step on at each showing, so it has to be switched off again here.
  GetNode().SetActive(false);
  GameEvent::OnActiveAttackUI();
  GameEvent::OnBoostInGameActiveUI(false, true, true);
}

}  // namespace game
