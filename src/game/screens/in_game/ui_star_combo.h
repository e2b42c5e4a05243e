#pragma once

#include <array>

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

// The three-star meter of a level. Each hit that the player lands fills it by its damage, measured against a par.
class UIStarCombo final : public Component {
 public:
  FIELDS(starFill)

  void AfterRead(const Reader& in) const;

  static constexpr int kStars = 3;
  // How much of its damage counts for a combo of one attack state, and for one of three.
  static constexpr float percentHit12 = 0.3f;
  static constexpr float percentHit34 = 0.6f;

  // Only the damage that fills one star matters, not the turns that it was worked out from.
  void Restart(int threeTurnCount, float damagePerStar);
  void Empty();
  void CalculateStar(std::int64_t damage, int comboInPowerBar);
  // `percent` is in stars.
  void Fill(float percent);
  void DoCompleteThreeStar();
  // The stars that are full on screen.
  [[nodiscard]] int GetCollectedStar() const;
  // Plays the effect that is a star's first child from its start.
  static void ShowStarFX(const Image& star);

 private:
  std::array<Ref<Image>, kStars> starFill;
  float currentPercent = 0;
  bool hasComplete = false;
  float damageEachStar = 1;
};

}  // namespace game
