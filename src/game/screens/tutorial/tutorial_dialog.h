#pragma once

#include <array>

#include "game/data/enums/match_enums.h"
#include "game/screens/framework/dialog.h"

namespace game {

class UITutorialStep;

// "Tutorial" guides the first three levels, one step for each. The match shows it at the start of each of the player's
// turns, and the level's step lays its own controls over the in-game view.
class TutorialDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, tutorialStep)

  void AfterRead(const Reader& in) const;

  using BoostItem = game::BoostItem;

  static constexpr int kGuidedLevels = 3;

  void RewindStep(int step, int miniStep);
  // For a level that is set up or replayed: clears the screen, starts the boost lesson over, and notes how far each
  // lesson has got, so that a first turn shown before the match waits for a connection can be taken back.
  void PrepareForLevel();

 private:
  void OnCreate() override;
  void OnWillShow(const ScreenParams& params) override;
  void SetUpStep(int step);

  std::array<Ref<UITutorialStep>, kGuidedLevels> tutorialStep;
};

}  // namespace game
