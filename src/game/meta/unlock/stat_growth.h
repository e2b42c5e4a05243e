#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

// The fighter's hit points and damage as two pairs of numbers, current and next, whose next ones count up.
class StatGrowth final : public Component {
 public:
  FIELDS(txtCurrentHP, txtNextHP, txtCurrentPower, txtNextPower)

  void AfterRead(const Reader& in) const;

  struct Stats {
    // At the saved levels, each raised by `levelsUp`.
    [[nodiscard]] static Stats OfPlayer(int levelsUp = 0);

    std::int64_t hp = 0;
    std::int64_t power = 0;
  };

  void Show(Stats current, Stats next);
  // Counts in game time.
  void CountUp(Stats from, Stats to, float seconds, Callback<> onDone = {});

 private:
  void ShowNext(Stats next);

  Ref<Label> txtCurrentHP;
  Ref<Label> txtNextHP;
  Ref<Label> txtCurrentPower;
  Ref<Label> txtNextPower;
};

}  // namespace game
