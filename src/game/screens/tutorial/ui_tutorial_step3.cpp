/*
 * Walks the player through the boosts of a tutorial level as a counted series of stages. Advance
 * raises miniStep and plays the stage it lands on; the heal and power buttons call Advance
 * themselves, while the block button only schedules the enemy's attack. Begin must run before the
 * boosts are pressed, because it is what makes their buttons active.
 */
#include "game/screens/tutorial/ui_tutorial_step3.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/combat/game_event.h"

namespace game {
namespace {

constexpr float kEnemyAttackDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(UITutorialStep3, ACTION(HpBoost), ACTION(PowerBoost), ACTION(BlockBoost));

void UITutorialStep3::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UITutorialStep3::Advance() {
  const Choice heal{*hpBtn, *hpHandPointer, *hpHighlightObject, hpImgs};
  const Choice power{*powerBtn, *powerHandPointer, *powerHighlightObject, powerImgs};
  ShowTapPrompt(false);
  // The counter is raised before it is tested, so from 0 the first call runs Begin. Stage 4,
  // between power and block, has no case and falls to the default, as does everything from 6 on.
  switch (++miniStep) {
    case kFirstTurn:
      Begin();
      break;
    case kHeal:
      ShowPanel(panelBoostMiniStep2);
      Recommend(heal, power);
      break;
    case kPower:
      Recommend(power, heal);
      break;
    case kBlock:
      ShowPanel(panelBoostMiniStep3);
      BounceHand(*blockHandPointer);
      break;
    default:
      HoldMarkerForAttack();
  }
}

// The first attack is made from the in-game view, whose prompt a replay shows before the marker is held.
void UITutorialStep3::Begin() {
  ShowPanel(nullptr);
  for (Node* button : {hpBtnObject, powerBtnObject, blockBtnObject}) button->SetActive(true);

  const auto handOver = [] {
    GameEvent::OnActiveAttackUI();
    GameEvent::OnActiveUpgradeZoneWithOutResetHealhUI(true);
    GameEvent::OnActiveInventoryWithTutorial(true);
  };
  GameEvent::OnActiveUpgradeZoneWithOutResetHealhUI(false);
  GameEvent::OnForceWiseClockCenter({this, handOver});
}

void UITutorialStep3::HoldMarkerForAttack() {
  const auto prompt = [this] {
    ShowPanel(nullptr);
    ShowTapPrompt(true);
  };
  GameEvent::OnForceWiseClockCenter({this, prompt});
}

// Passing nullptr matches neither panel, so both are hidden.
void UITutorialStep3::ShowPanel(const Node* panel) const {
  panelBoostMiniStep2->SetActive(panel == panelBoostMiniStep2);
  panelBoostMiniStep3->SetActive(panel == panelBoostMiniStep3);
}

void UITutorialStep3::HpBoost() {
  GiveBoost(BoostItem::HP, *hpBtnObject);
  Advance();
}

void UITutorialStep3::PowerBoost() {
  GiveBoost(BoostItem::POWER, *powerBtnObject);
  Advance();
}

void UITutorialStep3::BlockBoost() {
  GiveBoost(BoostItem::BLOCK, *blockBtnObject);
  // The tween is kept so that PrepareForLevel can cancel an attack still waiting out its half
  // second; otherwise it could strike in the level being prepared.
  blockTween = DelayedCall(kEnemyAttackDelay, {this, [] { GameEvent::OnForceEnemyAttack(); }});
}

void UITutorialStep3::PrepareForLevel() {
  UITutorialAttackStep::PrepareForLevel();
  blockTween.Kill();
}

void UITutorialStep3::GiveBoost(BoostItem boost, Node& button) {
  button.SetActive(false);
  GameEvent::OnTutorialBoostItem(boost);
}

}  // namespace game
