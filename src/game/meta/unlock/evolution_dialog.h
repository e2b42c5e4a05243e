#pragma once

#include "game/meta/unlock/showcase_dialog.h"

namespace game {

// "Evolution" accompanies the fighter's evolution. Each opening is worth a power level and a hit-point level.
class EvolutionDialog final : public ShowcaseDialog {
 private:
  void OnWillShow(const ScreenParams& params) override;
  void UpgradeFighter() override;
  void EndShowcase() override;
};

}  // namespace game
