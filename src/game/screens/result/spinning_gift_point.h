#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// A mark on the star track; reaching it wins a visit to the lucky wheel.
class SpinningGiftPoint final : public Component {
 public:
  FIELDS(spin, spinMask, star, txtStar, fxShow)

  void AfterRead(const Reader& in) const;
  void InitData(int starTarget);
  void Claim();

 private:
  Ref<Image> spin;
  Ref<Image> spinMask;
  Ref<Image> star;
  Ref<Label> txtStar;
  // Plays from its start whenever it is shown.
  Ref<Node> fxShow;
};

}  // namespace game
