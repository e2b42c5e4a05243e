/*
 * Shows a combo count as digit sprites, switches between one node for a single hit and another for
 * several, and restarts the swell at each update.
 */
#include "game/screens/in_game/hit_counter_ui.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(HitCounterUI);

void HitCounterUI::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void HitCounterUI::HitCounter(int hitNum) {
  txtHit->SetActive(hitNum == 1);
  txtHits->SetActive(hitNum > 1);
  UpdateNumber(hitNum);
}

void HitCounterUI::UpdateNumber(int number) {
  KillTweens(numberGroup);
  // Starts from plain size, so a quick second hit does not swell from wherever the stopped tween
  // left off.
  numberGroup->SetLocalScale(kOne);
  TweenScale(*numberGroup, kSwell, kSwellSeconds).SetEase(Ease::OutBounce);

  const int shown = std::clamp(number, 0, kBase * kBase - 1);
  const bool hasTens = shown >= kBase;
  // A single digit uses the first image alone: 7 shows 7, 42 shows 4 and 2, and 120 is clamped to
  // 99.
  ShowDigit(*num1Img, hasTens ? shown / kBase : shown);
  ShowDigit(*num2Img, shown % kBase);
  num2Img->GetNode().SetActive(hasTens);
}

void HitCounterUI::ShowDigit(Image& image, int digit) const {
  image.sprite = numberSprite[digit];
  image.SetNativeSize();
}

}  // namespace game
