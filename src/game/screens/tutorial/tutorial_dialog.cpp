/*
 * Shows the step that belongs to the current level, or hides the dialog when the guided levels are
 * over. Steps keep their progress between showings: a scene load makes them forget it,
 * `PrepareForLevel` notes it, and a first turn that was held back returns them to what was noted.
 */
#include "game/screens/tutorial/tutorial_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/combat/game_event.h"
#include "game/data/save/player_save_data.h"
#include "game/screens/tutorial/ui_tutorial_step.h"

namespace game {

REGISTER_COMPONENT(TutorialDialog);

void TutorialDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

void TutorialDialog::OnCreate() {
  const auto startAfresh = [this](const std::string& /*scene*/) {
    for (UITutorialStep* step : tutorialStep) step->Forget();
  };
  Scene::OnLoaded() += {this, startAfresh};
  const auto takeBackTurn = [this] {
    for (UITutorialStep* step : tutorialStep) step->TakeBackTurn();
  };
  GameEvent::OnFirstTurnHeldBack = {this, takeBackTurn};
}

void TutorialDialog::OnWillShow(const ScreenParams& /*params*/) {
  // Levels count from 1, so level 1 uses step 0 and level 3 step 2, while level 4 gives 3 and
  // hides the dialog.
  const int step = PlayerSaveData::Ins()->currentLevel - 1;
  for (int i = 0; i < kGuidedLevels; ++i) tutorialStep[i]->GetNode().SetActive(i == step);
  if (step < kGuidedLevels) {
    SetUpStep(step);
  } else {
    Hide();
  }
}

void TutorialDialog::SetUpStep(int step) { tutorialStep.at(step)->SetUp(*this); }

void TutorialDialog::RewindStep(int step, int miniStep) {
  tutorialStep.at(step)->GetNode().SetActive(true);
  tutorialStep.at(step)->Rewind(miniStep);
}

void TutorialDialog::PrepareForLevel() {
  Hide(true);
  // Comes before the loop, so that the progress noted there is the one the rewind leaves.
  tutorialStep.back()->Rewind();
  for (UITutorialStep* step : tutorialStep) step->PrepareForLevel();
}

}  // namespace game
