// The in-game view between fights: upgrades, the inventory buttons and the evolution.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/game_event.h"
#include "game/data/catalogues/game_config.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_currency.h"
#include "game/meta/wheel/free_spin_clock.h"
#include "game/screens/in_game/in_game_view.h"
#include "game/screens/in_game/ui_star_combo.h"
#include "game/screens/in_game/upgrade.h"
#include "game/services/ads/rewarded_offer.h"

namespace game {
namespace {

// Fills one upgrade's row. Just one of the two price nodes is active: the cash one when the
// upgrade is affordable, the ad one otherwise. The level follows the title in brackets, as in
// "Title(3)".
void ShowUpgrade(const Upgrade& upgrade, Label& title, Label& price, Node& forCash, Node& forAd) {
  title.SetText(fmt::format("{}({})", upgrade.Title(), upgrade.Level()));
  price.SetText(std::to_string(upgrade.Price()));
  forCash.SetActive(upgrade.IsAffordable());
  forAd.SetActive(!upgrade.IsAffordable());
}

}  // namespace

void InGameView::BindMetaEvents() {
  GameEvent::OnActiveInventory = {this, &InGameView::ActiveInventory};
  GameEvent::OnActiveInventoryWithTutorial = {this, &InGameView::ActiveInventoryWithTutorial};
  GameEvent::OnEvolutionValueChange = {this, &InGameView::EvolutionValueChange};
  GameEvent::OnForceRefreshUIInGameView = {this, &InGameView::RefeshUpgradeZone};
  // Cash won in a dialog over this view can turn an ad price into a cash price.
  UserCurrency::Ins()->Cash()->Subscibe(this);
}

void InGameView::RefeshUpgradeZone() {
  ShowUpgrade(Upgrade::Health(), *nameLabelHPUpTxt, *valueHPUpPriceTxt, *cashHPUpgradeObj, *adsHPUpgradeObj);
  ShowUpgrade(Upgrade::Power(), *nameLabelPowerUpTxt, *valuePowerUpPriceTxt, *cashPowerUpgradeObj, *adsPowerUpgradeObj);
}

void InGameView::UpgradeHP() { Buy(Upgrade::Health()); }

void InGameView::UpgradePower() { Buy(Upgrade::Power()); }

void InGameView::Buy(const Upgrade& upgrade) {
  // This path has no redraw of its own and relies on the cash subscription for it, while the ad
  // path below redraws after its grant.
  if (upgrade.IsAffordable()) {
    upgrade.Purchase();
    return;
  }
  // `upgrade` is captured by value: callers pass a temporary, which is gone by the time an ad
  // could call back.
  const auto grant = [this, upgrade] {
    upgrade.Grant();
    RefeshUpgradeZone();
  };
  OfferForAd({this, grant}, upgrade.TrackingWord());
}

void InGameView::ActiveInventory(bool isActive) {
  if (isActive) {
    CheckProgressMiniLuckySpin();
  } else {
    FreeSpinClock::Stop();
  }
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  // The weapon and skin buttons need more than one unlocked entry, since with a single one there
  // is nothing to change to.
  weaponBtnObject->SetActive(isActive && save.currentClassUnlocked > 1);
  changeSkinBtnObject->SetActive(isActive && save.currentUnlockedSkinCharacter > 1);
  luckySpinBtnObject->SetActive(isActive);
  shopBtnObject->SetActive(isActive);
  evolutionObj->SetActive(isActive);
  evolutionProgressObj->SetActive(isActive);
  // Keys and stars take the opposite state, so they show while the inventory is away.
  keyObj->SetActive(!isActive);
  rateStar->GetNode().SetActive(!isActive);
}

void InGameView::ActiveInventoryWithTutorial(bool isActive) {
  ActiveInventory(isActive);
  // Has to follow `ActiveInventory`, which would switch these two back on. The weapon, skin and
  // evolution parts keep the state it gave them.
  luckySpinBtnObject->SetActive(false);
  shopBtnObject->SetActive(false);
}

void InGameView::CheckProgressMiniLuckySpin() {
  // Cleared on each check and lit again only when the clock calls back.
  notifyObject->SetActive(false);
  FreeSpinClock::Start({this, [this] { notifyObject->SetActive(true); }});
}

void InGameView::OpenLuckySpin() { ShowDialog("LuckySpin"); }

void InGameView::OpenMiniLuckySpin() { ShowDialog(replaceMiniLuckySpinToLuckySpin ? "LuckySpin" : "MiniLuckySpin"); }

void InGameView::ChangeWeapon() {
  // The exchange tests and sets in one step: the first tap reads false and goes on, and further
  // taps read true and return until the callback, or the next show of the view, resets the flag.
  if (std::exchange(isClickChangeWeapon, true)) return;
  focusPanel->SetActive(false);
  txtFocusText->GetNode().SetActive(false);
  GameEvent::OnChangeWeaponWithUIInGame({this, [this] { isClickChangeWeapon = false; }});
}

void InGameView::FocusChangeWeapon() {
  focusPanel->SetActive(true);
  focusPanel->SetPosition(weaponBtnObject->Position());
  txtFocusText->SetText("Touch this button to change weapon class!");
  txtFocusText->GetNode().SetActive(true);
}

void InGameView::ChangeSkin() { GameEvent::OnChangeSkin(); }

void InGameView::ChangeSkinWeapon() { GameEvent::OnChangeSkinWeapon(); }

void InGameView::OpenShopView() { GameEvent::OnOpenShopView(); }

void InGameView::EvolutionValueChange() {
  const PlayerSaveData& save = *PlayerSaveData::Ins();
  // With five evolution items, levels 0 to 4 have a next stage, and level 5 shows "MAX" with a
  // full bar and a disabled button.
  const bool hasNextStage = save.currentEvolutionLevel < std::ssize(GameLevelConfig::Instance()->evolutionItem);
  const int need = GameConfig::Instance()->GetEvolutionLevel();
  // Capped at the need, so surplus progress still meets the equality test below: with 12 of 10 the
  // label reads "10/10", the bar is full and the button is enabled.
  const int have = std::min(need, save.CurrentLevelEvolution());
  evolutionProgressTxt->SetText(hasNextStage ? fmt::format("{}/{}", have, need) : "MAX");
  evolutionFill->SetFillAmount(hasNextStage ? static_cast<float>(have) / static_cast<float>(need) : 1);

  const bool isReady = hasNextStage && have == need;
  evolBtn->SetEnabled(isReady);
  highlightEvolObj->SetActive(isReady);
  for (Image* image : imgsEvolution) image->grey = !isReady;
}

void InGameView::EvolutionBtnHandle() { GameEvent::OnEvolution(true); }

}  // namespace game
