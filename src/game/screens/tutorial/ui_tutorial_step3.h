#pragma once

#include "game/data/enums/match_enums.h"
#include "game/screens/tutorial/ui_tutorial_step.h"

namespace game {

// Level 3 gives one of each boost away: the heal and the power in the second turn, the block in the third.
class UITutorialStep3 final : public UITutorialAttackStep {
 public:
  FIELDS_EXTENDING(UITutorialAttackStep, powerBtnObject, powerBtn, powerImgs, powerHighlightObject, powerHandPointer,
                   hpBtnObject, hpBtn, hpImgs, hpHighlightObject, hpHandPointer, blockBtnObject, blockHandPointer,
                   panelBoostMiniStep2, panelBoostMiniStep3)

  void AfterRead(const Reader& in) const;
  void SetUp(TutorialDialog& /*owner*/) override { Advance(); }
  using UITutorialStep::Rewind;
  void Rewind() override { Forget(); }
  void PrepareForLevel() override;

  void HpBoost();
  void PowerBoost();
  void BlockBoost();

 private:
  // Every other stage is an attack with the marker held at the centre.
  enum Stage { kFirstTurn = 1, kHeal = 2, kPower = 3, kBlock = 5 };

  void Advance();
  void Begin();
  void HoldMarkerForAttack();
  void ShowPanel(const Node* panel) const;
  static void GiveBoost(BoostItem boost, Node& button);

  Ref<Node> powerBtnObject;
  Ref<Button> powerBtn;
  std::vector<Ref<Image>> powerImgs;
  Ref<Node> powerHighlightObject;
  Ref<Node> powerHandPointer;

  Ref<Node> hpBtnObject;
  Ref<Button> hpBtn;
  std::vector<Ref<Image>> hpImgs;
  Ref<Node> hpHighlightObject;
  Ref<Node> hpHandPointer;

  Ref<Node> blockBtnObject;
  Ref<Node> blockHandPointer;
  // The panel of the heal and the power, and that of the block.
  Ref<Node> panelBoostMiniStep2;
  Ref<Node> panelBoostMiniStep3;
  // The opponent's attack that follows the block.
  Tween blockTween;
};

}  // namespace game
