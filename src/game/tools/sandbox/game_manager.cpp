/*
 * Makes two fighters each other's opponent once, on creation, then polls the keyboard each frame
 * to start combos on the first. The pairing must come before a blow lands, because that blow
 * travels through OnHit.
 */
#include "game/tools/sandbox/game_manager.h"

#include "engine/content/unset_reference.h"
#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/tools/sandbox/player_control.h"

namespace game::sandbox {
namespace {

constexpr int kComboCount = 7;

void SetOpponent(PlayerControl& fighter, PlayerControl& opponent) {
  fighter.OnHit = {&opponent, &PlayerControl::HitHandle};
  fighter.enemyTarget = &opponent;
}

}  // namespace

REGISTER_COMPONENT(GameManager);
REGISTER_COMPONENT(TestCamLook);

void TestCamLook::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void GameManager::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void GameManager::OnCreate() {
  SetOpponent(*playerControls[0], *playerControls[1]);
  SetOpponent(*playerControls[1], *playerControls[0]);
  World::OnLowMemory() += {this, &Content::DropDocuments};
}

void GameManager::Update() {
  for (int combo = 1; combo <= kComboCount; ++combo) {
    // The key is found by adding to Digit0, so combo 3 is read from Digit0 + 3. This needs the
    // digit keys to be consecutive in Key.
    if (Input::WasPressed(static_cast<Key>(ToInt(Key::Digit0) + combo))) playerControls[0]->SetCombo(combo);
  }
}

}  // namespace game::sandbox
