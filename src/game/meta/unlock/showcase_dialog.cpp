/*
 * Runs the shared course of a showcase: a pause, then the fighter's upgrade, its combo and the
 * count together. The button stays hidden until the count is over, and a press leaves the ending
 * to the subclass.
 */
#include "game/meta/unlock/showcase_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"
#include "game/framework/pools/pool_manager.h"

namespace game {
namespace {

constexpr float kPauseSeconds = 1;
constexpr float kCountSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ShowcaseDialog, ACTION(GetWeaponBtnHandle));

void ShowcaseDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void ShowcaseDialog::BeginShowcase(StatGrowth::Stats before) {
  getWpBtn->GetNode().SetActive(false);
  // `after` is computed here and not after the pause, so the levels must have been raised by now.
  const auto showOff = [this, before, after = StatGrowth::Stats::OfPlayer()] {
    UpgradeFighter();
    GameEvent::OnReviewCombo(kShowcaseCombo, /*isActive=*/true, {});
    growth->CountUp(before, after, kCountSeconds, {this, [this] { getWpBtn->GetNode().SetActive(true); }});
  };
  DelayedCall(kPauseSeconds, {this, showOff});
}

void ShowcaseDialog::GetWeaponBtnHandle() {
  // The button's own visibility is the guard, so a repeated press does not end the scene twice.
  if (!getWpBtn->GetNode().IsActiveSelf()) return;
  getWpBtn->GetNode().SetActive(false);
  PoolManager::Instance()->ReturnAllPool();
  EndShowcase();
}

}  // namespace game
