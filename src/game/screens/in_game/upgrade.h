#pragma once

#include "game/prelude.h"

namespace game {

// One of the two strengths that the player can raise a level at a time.
class Upgrade {
 public:
  [[nodiscard]] static Upgrade Power() { return Upgrade(true); }
  [[nodiscard]] static Upgrade Health() { return Upgrade(false); }

  [[nodiscard]] std::string_view Title() const { return isPower ? "POWER" : "HEALTH"; }
  [[nodiscard]] std::string TrackingWord() const { return isPower ? "UpPower" : "UpHp"; }
  [[nodiscard]] int Level() const { return SavedLevel(); }
  // Of the next level.
  [[nodiscard]] std::int64_t Price() const;
  [[nodiscard]] bool IsAffordable() const;

  // Raises and saves the level, and gives it to the fighter.
  void Grant() const;
  // The same for its price, or for what there is of it. It is noted before its two writes, so that a kill between
  // them can be made good.
  void Purchase() const;
  // For the start of a run, before any cash moves: raises the level of a purchase that the last run paid for but was
  // killed before it could save the level.
  static void FinishCutPurchase();

 private:
  explicit Upgrade(bool isPower) : isPower(isPower) {}
  [[nodiscard]] int& SavedLevel() const;

  bool isPower;
};

}  // namespace game
