#pragma once

#include <functional>

#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/graphics/renderers/ribbons.h"
#include "engine/scene/scene.h"
#include "game/combat/fighter/opponent_controller.h"
#include "game/combat/fighter/player_health.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/weapons/effects/particle_controller.h"
#include "game/weapons/projectiles/bullet.h"
#include "game/weapons/weapon_control.h"
#include "support/game_test.h"

namespace game {

// The real game, with two fighters face to face and nobody passing the turn: the test makes every move.
class SparringTest : public testing_support::GameTest {
 protected:
  static constexpr int kOrdinaryLevel = 5;
  static constexpr int kBossLevel = 8;
  static constexpr std::int64_t kHitPoints = 1000;

  void SetUp() override {
    StartAtLevel(kOrdinaryLevel);
    Log::OnLine() +=
        {this, [this](LogLevel, std::string_view line) { misses += line.starts_with(Bullet::kMissedLine); }};
    GameEvent::OnEndTurn = {this, [this] { ++turnEnds; }};
    GameEvent::OnEnding = {this, [this](bool, bool) { ++endings; }};
  }

  void Step() { game.Step(frameSeconds); }
  void Wait(float seconds) {
    RunUntil([] { return false; }, seconds);
  }
  bool RunUntil(const std::function<bool()>& isDone, float seconds = 20) {
    for (float time = 0; time < seconds && !isDone(); time += frameSeconds) Step();
    return isDone();
  }

  // Sets a level up anew and arms the attacker.
  void Begin(EquipmentType type, int variant = 0, bool byPlayer = true, int level = kOrdinaryLevel) {
    GameEvent::OnCheatLevel(level);
    isWaiting = true;
    const Callback<> ready{this, [this] { isWaiting = false; }};
    GameEvent::OnFirstMoveDone = ready;
    ASSERT_TRUE(RunUntil([this] { return !isWaiting; }));

    const GameController& match = *GameController::Instance();
    attacker = byPlayer ? match.mainPlayer.Get() : match.Opponent();
    defender = attacker->enemy;
    ASSERT_NO_FATAL_FAILURE(Arm(*attacker, type, variant));
    // Until the walk has given way to the stance.
    Wait(0.3f);
    defender->playerHealth->SetUp(kHitPoints);
    turnEnds = endings = 0;
  }

  void Arm(PlayerController& fighter, EquipmentType type, int variant = 0) {
    isWaiting = true;
    fighter.ChangeEquipment(type, fighter.GetNode().layer,
                            *WeaponSkinConfig::Instance()->GetEquipmentData(type, variant),
                            {this, [this] { isWaiting = false; }}, false);
    ASSERT_TRUE(RunUntil([this] { return !isWaiting; }));
  }

  // Plays it until the attacker lets go.
  void PlayCombo(int comboIndex, int length, std::int64_t damage) {
    attacker->AttackHandle(length, damage, comboIndex, false);
    bool wasQueued = false;
    const auto isReleased = [&] {
      if (attacker->isAttacking) wasQueued = defender->HasQueuedHit();
      return !attacker->isAttacking;
    };
    EXPECT_TRUE(RunUntil(isReleased));
    // The release lands whatever is still queued, which is a miss too.
    misses += wasQueued;
  }

  [[nodiscard]] std::int64_t DamageTaken() const { return kHitPoints - defender->playerHealth->currentHP; }

  // The paths of whatever a pooled effect or a weapon's trail still draws.
  [[nodiscard]] static std::vector<std::string> EffectsShowing() {
    std::vector<std::string> paths;
    for (const Renderer* renderer : Scene::FindAll<Renderer>()) {
      if (IsEffectShowing(*renderer)) paths.push_back(renderer->GetNode().Path());
    }
    return paths;
  }

  Ref<PlayerController> attacker;
  Ref<PlayerController> defender;
  float frameSeconds = 1.0f / 60;
  int turnEnds = 0;
  int endings = 0;
  // Hits that landed although their projectile touched nobody.
  int misses = 0;

 private:
  static bool IsEffectShowing(const Renderer& renderer) {
    if (!renderer.IsRunning()) return false;
    if (const auto* trail = dynamic_cast<const SwingTrail*>(&renderer)) return trail->IsEmitting();
    const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer);
    return renderer.GetNode().GetInParents<ParticleController>() && (!particles || particles->ParticleCount() > 0);
  }

  bool isWaiting = false;
};

}  // namespace game
