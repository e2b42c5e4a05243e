/*
 * Runs the first lesson by counting its showings in `miniStep`. On showings 1 and 2 the tap prompt
 * stays hidden until a delayed event calls back; from the third it is there at once. The boost
 * objects appear from the second showing on.
 */
#include "game/screens/tutorial/ui_tutorial_step1.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

constexpr int kHeldTurns = 2;
// Long enough to see the marker sweep.
constexpr float kHoldDelay = 1.2f;

}  // namespace

REGISTER_COMPONENT(UITutorialStep1, ACTION(BoostHP), ACTION(BoostPower));

void UITutorialStep1::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UITutorialStep1::SetUp(TutorialDialog& /*owner*/) {
  // Counted before the tests below, so the first showing is 1.
  ++miniStep;
  boostHPObj->SetActive(miniStep > 1);
  boostPowerObj->SetActive(miniStep > 1);
  ShowTapPrompt(miniStep > kHeldTurns);

  // A delayed call left from the turn before would otherwise still hold the marker in this one.
  delayTween.Kill();
  if (miniStep > kHeldTurns) return;
  const auto holdMarker = [this] { GameEvent::OnForceWiseClockCenter({this, [this] { ShowTapPrompt(true); }}); };
  delayTween = DelayedCall(kHoldDelay, {this, holdMarker});
}

void UITutorialStep1::PrepareForLevel() {
  UITutorialAttackStep::PrepareForLevel();
  delayTween.Kill();
}

void UITutorialStep1::BoostHP() {
  boostHPObj->SetActive(false);
  GameEvent::OnHpBoostActive();
}

void UITutorialStep1::BoostPower() {
  boostPowerObj->SetActive(false);
  GameEvent::OnPowerBoostActive();
}

}  // namespace game
