#pragma once

#include "game/combat/fighter/player_controller.h"

namespace game {

struct AttackOdds;

// What the ordinary opponent and the super boss share: on its turn it waits, draws its hits and damage, and attacks.
class OpponentController : public PlayerController {
 public:
  // Counts a turn and strikes 3 s later, in place of any strike that is still waiting. Does nothing during an ad.
  void Attack();
  // Setting it drops the waiting strike: call `Attack` again once it is cleared.
  void SetWaitForAds(bool value);
  [[nodiscard]] bool IsWaitForAds() const { return isWaitForAds; }

  using PlayerController::AttackHandle;
  // Draws an attack and starts it at once.
  void AttackHandle();
  // Draws the damage of an attack, and its number of attack states.
  [[nodiscard]] std::int64_t CalcAIDamage(int& totalHit) const;
  // The damage of a tap at `percentPower` along the power bar.
  [[nodiscard]] static std::int64_t GetDamage(float percentPower, std::int64_t damageBase);

 protected:
  // Lets something else take the place of the turn's attack; true when it did.
  virtual bool InterruptAttack() { return false; }
  // `draw` is from 1 to 100.
  [[nodiscard]] virtual AttackOdds OddsFor(int draw) const;

  // The attacks begun, the current one included.
  int totalTurn = 0;
  std::int64_t maxDamage = 0;

 private:
  Tween tweenDelay;
  bool isWaitForAds = false;
};

}  // namespace game
