/*
 * Declares the ordinary opponent as a set of overrides: those on attacking plug into the turn that
 * `OpponentController` runs, and those on hits and set-up replace or extend what
 * `PlayerController` does.
 */
#pragma once

#include "game/combat/fighter/opponent_controller.h"

namespace game {

// The stick figure that the player fights on an ordinary level, and the dummy of the shop's previews.
class EnemyController : public OpponentController {
 public:
  // Extends `PlayerController`'s list directly, as `OpponentController` declares no fields of its
  // own.
  FIELDS_EXTENDING(PlayerController, glowBoss)

  void ResetLevel() override;
  void ActiveFirstMove() override;
  void SetUpReviewInShop(bool isMainPlayer, bool isActive) override;
  using OpponentController::AttackHandle;
  // Declaring this overload would hide the one without arguments, which is why the using line
  // above is needed.
  void AttackHandle(int totalStates, std::int64_t totalDame, int forceComboIndex, bool isPreview) override;
  void HitHandle(const AttackInfoData& attackData) override;
  void HitStun(bool isOpen) override;
  void FinishHitHandle(const AttackInfoData* attackData, bool isFinalhit, bool ignoreAnimDead) override;

 private:
  void SetUpBody(PlayerController& opponent, SkinData* skin, std::int64_t hp, std::int64_t atkDamage, int layer,
                 bool isHumanBoss) override;
  [[nodiscard]] bool KnowsEveryCombo() const override { return true; }
  bool InterruptAttack() override;
  [[nodiscard]] AttackOdds OddsFor(int draw) const override;

  // Shown for a human boss, and hidden in shop previews.
  Ref<Node> glowBoss;
};

}  // namespace game
