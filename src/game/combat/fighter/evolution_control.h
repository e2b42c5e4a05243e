#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace game {

class PlayerController;
struct EvolutionItem;

// Shows a fighter's evolution stage: the colour of its outline and an effect that rises from its body. Its own object,
// a hologram in that colour, is active only while the fighter evolves.
class EvolutionControl : public Component {
 public:
  FIELDS(animator, matHologram)

  void AfterRead(const Reader& in) const;
  // Advances the saved stage by one and plays the evolution.
  void Active(PlayerController& fighter);
  // Applies the look of the saved stage.
  void GetCurrentEvolutionLevel(PlayerController& fighter);
  void LoadEvolution(const EvolutionItem& stage, PlayerController& fighter);

 private:
  Ref<Animator> animator;
  // The renderer that wears the hologram material.
  Ref<MeshRenderer> matHologram;
};

}  // namespace game
