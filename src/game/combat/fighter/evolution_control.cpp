/*
 * Moves a fighter to its next evolution stage and applies the look of the saved one. `Active`
 * raises and saves the level; `GetCurrentEvolutionLevel` then reads it back from the save, colours
 * the hologram and hands the stage to `LoadEvolution` for the outline and the effect. The effect
 * arrives through a callback, apart from the hologram, which swells, shrinks and then switches its
 * own node off.
 */
#include "game/combat/fighter/evolution_control.h"

#include "engine/animation/animator.h"
#include "engine/content/unset_reference.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/framework/assets/addressable_manager.h"

namespace game {
namespace {

constexpr int kActive = Animator::IdOf("Active");
constexpr float kSwellScale = 1.3f;
constexpr float kSwellSeconds = 1;
constexpr float kShrinkSeconds = 0.45f;

// Lets go of the old effect before taking the new one, so the fighter holds one at a time. Null
// only clears it.
void ReplaceEffect(PlayerController& fighter, Node* effect) {
  AddressableManager::ClearAsset(fighter.effectEvol);
  fighter.effectEvol = effect;
  if (!effect) return;
  for (ParticleSystem* particles : effect->GetAllInChildren<ParticleSystem>()) particles->EmitFrom(fighter.bodyMesh);
  effect->SetLayerRecursively(fighter.GetNode().layer);
  effect->SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(EvolutionControl);

void EvolutionControl::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void EvolutionControl::Active(PlayerController& fighter) {
  PlayerSaveData& save = *PlayerSaveData::Ins();
  // Must come before `GetCurrentEvolutionLevel`, which takes the stage from the save.
  ++save.currentEvolutionLevel;
  save.SaveEvolution();

  GetNode().SetLocalScale(kOne);
  GetCurrentEvolutionLevel(fighter);
  animator->SetTrigger(kActive);
  const auto shrink = [this] {
    TweenScale(GetNode(), 1, kShrinkSeconds).OnComplete({this, [this] { GetNode().SetActive(false); }});
  };
  // Swells from 1 to 1.3 in 1 s, then shrinks back in 0.45 s and hides the node, 1.45 s in all.
  TweenScale(GetNode(), kSwellScale, kSwellSeconds).OnComplete({this, shrink});
}

void EvolutionControl::GetCurrentEvolutionLevel(PlayerController& fighter) {
  const std::vector<EvolutionItem>& stages = GameLevelConfig::Instance()->evolutionItem;
  // Stages are numbered from 1, and the saved level may run past the list: with 4 stages, 0 gives
  // stage 1 and 7 gives stage 4. The list must hold at least one stage.
  const int number = std::clamp(PlayerSaveData::Ins()->currentEvolutionLevel, 1, static_cast<int>(stages.size()));
  const EvolutionItem& stage = stages[number - 1];
  matHologram->material.hologramColor = stage.colorOutLineEvolution;
  LoadEvolution(stage, fighter);
}

void EvolutionControl::LoadEvolution(const EvolutionItem& stage, PlayerController& fighter) {
  fighter.ChangeColorMat(stage.colorOutLineEvolution);
  // Clears at once, so the old effect does not linger while the new one loads, or when the stage
  // has none.
  ReplaceEffect(fighter, nullptr);
  if (!stage.effect) return;
  AddressableManager::CreateAsset(stage.effect, {&fighter, [&fighter](Node* made) { ReplaceEffect(fighter, made); }});
}

}  // namespace game
