/*
 * Keeps a running total measured in stars, from 0 to 3, and spreads it over three images. A hit
 * goes through `CalculateStar`, which turns damage into a share of a star, to `Fill`, which adds
 * it and animates the images. When the total is full, the end of the last tween sets off the
 * finale. `GetCollectedStar` reads the images rather than the total, so it can lag behind a hit
 * while the fill still runs.
 */
#include "game/screens/in_game/ui_star_combo.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"

namespace game {
namespace {

constexpr float kFillSeconds = 0.05f;
constexpr float kFullStar = 0.98f;
constexpr float kFinishSeconds = 0.1f;
constexpr float kFinishPunch = 1.1f;

float ShareThatCounts(int attackStates) {
  if (attackStates == 1) return UIStarCombo::percentHit12;
  return attackStates == 3 ? UIStarCombo::percentHit34 : 1;
}

}  // namespace

REGISTER_COMPONENT(UIStarCombo);

void UIStarCombo::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UIStarCombo::Restart(int /*threeTurnCount*/, float damagePerStar) {
  damageEachStar = damagePerStar;
  Empty();
}

void UIStarCombo::Empty() {
  for (Image* star : starFill) {
    KillTweens(star);
    star->SetFillAmount(0);
  }
  currentPercent = 0;
  hasComplete = false;
}

void UIStarCombo::CalculateStar(std::int64_t damage, int comboInPowerBar) {
  // With 100 damage per star, a hit of 50 at combo 1 adds 0.5 * 0.3 = 0.15 of a star. The divisor
  // must not be zero.
  Fill(static_cast<float>(damage) / damageEachStar * ShareThatCounts(comboInPowerBar));
}

void UIStarCombo::Fill(float percent) {
  // The cap yields exactly 3, which is why the equality test below is reliable on a float.
  currentPercent = std::min<float>(currentPercent + percent, kStars);
  Tween lastStar;
  for (int i = 0; i < kStars; ++i) {
    // A total of 1.4 gives fills of 1, 0.4 and 0.
    lastStar = TweenFill(*starFill[i], Clamp01(currentPercent - static_cast<float>(i)), kFillSeconds);
  }
  if (currentPercent == kStars) lastStar.OnComplete({this, &UIStarCombo::DoCompleteThreeStar});
}

void UIStarCombo::DoCompleteThreeStar() {
  // Hits that land on a full meter come here again; the flag lets the finale play once until
  // `Empty` clears it.
  if (std::exchange(hasComplete, true)) return;
  float delay = 0;
  for (Image* star : starFill) {
    TweenFill(*star, 1, kFinishSeconds).SetDelay(delay);
    TweenPunchScale(*star->GetNode().Parent(), Vec3(kFinishPunch), kFinishSeconds).SetDelay(delay);
    delay += kFinishSeconds;
  }
}

int UIStarCombo::GetCollectedStar() const {
  return static_cast<int>(std::ranges::count_if(starFill, [](Image* star) { return star->FillAmount() > kFullStar; }));
}

void UIStarCombo::ShowStarFX(const Image& star) {
  Node& effect = star.GetNode().Child(0);
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace game
