/*
 * Raises both saved levels as it opens and lets the shared showcase count the numbers up. Once the
 * button ends the scene, it announces the evolution and hides.
 */
#include "game/meta/unlock/evolution_dialog.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/combat/game_event.h"
#include "game/data/save/player_save_data.h"

namespace game {

REGISTER_COMPONENT(EvolutionDialog);

void EvolutionDialog::OnWillShow(const ScreenParams& /*params*/) {
  // Taken ahead of the increments, because OfPlayer reads the saved levels and would otherwise
  // return the raised stats.
  const StatGrowth::Stats before = StatGrowth::Stats::OfPlayer();
  PlayerSaveData& save = *PlayerSaveData::Ins();
  ++save.currentMaxPowerLevel;
  ++save.currentMaxHpLevel;
  growth->Show(before, {.hp = StatGrowth::Stats::OfPlayer().hp, .power = before.power});
  BeginShowcase(before);
}

void EvolutionDialog::UpgradeFighter() {
  GameEvent::OnUpgradePower(PlayerSaveData::Ins()->currentMaxPowerLevel);
  GameEvent::OnUpgradeHP(PlayerSaveData::Ins()->currentMaxHpLevel);
}

void EvolutionDialog::EndShowcase() {
  GameEvent::OnEvolutionValueChange();
  GameEvent::OnEvolution(false);
  Hide();
}

}  // namespace game
