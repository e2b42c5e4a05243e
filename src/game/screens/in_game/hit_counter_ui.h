#pragma once

#include <array>

#include "engine/graphics/sprite.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

// Counts the hits of a combo in two big digits, up to 99.
class HitCounterUI final : public Component {
 public:
  FIELDS(numberGroup, num1Img, num2Img, numberSprite, txtHit, txtHits)

  void AfterRead(const Reader& in) const;
  void HitCounter(int hitNum);
  void UpdateNumber(int number);

 private:
  static constexpr int kBase = 10;

  void ShowDigit(Image& image, int digit) const;

  Ref<Node> numberGroup;
  Ref<Image> num1Img;
  Ref<Image> num2Img;
  std::array<Sprite, kBase> numberSprite;
  Ref<Node> txtHit;
  Ref<Node> txtHits;
};

}  // namespace game
