/*
 * Holds what lessons share: lighting up one of two choices with a bouncing hand, and a tap prompt
 * that starts the player's attack. `Attack` works only while the prompt's button is enabled, and
 * it closes both prompt and step.
 */
#include "game/screens/tutorial/ui_tutorial_step.h"

#include "engine/scene/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

constexpr float kBounceDepth = 20;
constexpr float kBounceSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(UITutorialAttackStep, ACTION(Attack));

void UITutorialStep::Recommend(const Choice& chosen, const Choice& other) {
  for (const Choice* choice : {&chosen, &other}) {
    // The choices are told apart by address, so the two arguments must be distinct objects.
    const bool isChosen = choice == &chosen;
    choice->button.SetEnabled(isChosen);
    choice->hand.SetActive(isChosen);
    choice->highlight.SetActive(isChosen);
    for (Image* image : choice->images) image->grey = !isChosen;
  }
  BounceHand(chosen.hand);
}

// A hand rests at its anchor, so that a bounce cut short cannot make it creep.
void UITutorialStep::BounceHand(Node& hand) {
  Box& box = *hand.Get<Box>();
  // A bounce still running would go on moving the box after the reset below.
  KillTweens(&box);
  box.SetAnchoredPosition({box.AnchoredPosition().x, 0});
  // The hand swings between y 0 and -20, taking 0.4 seconds each way, until its tween is killed.
  TweenAnchoredMove(box, Axis::Y, -kBounceDepth, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UITutorialAttackStep::Attack() {
  // `ShowTapPrompt(false)` disables the button, so a second call does nothing until the prompt is
  // shown again.
  if (!tapToPlayBtn->IsEnabled()) return;
  GameEvent::OnAttackTriggerSound(SoundEvent::TapToFight);
  GameEvent::OnPlayerAttack();
  ShowTapPrompt(false);
  GetNode().SetActive(false);
}

void UITutorialAttackStep::ShowTapPrompt(bool isShown) const {
  tapToPlayObj->SetActive(isShown);
  tapToPlayBtn->GetNode().SetActive(isShown);
  tapToPlayBtn->SetEnabled(isShown);
}

}  // namespace game
