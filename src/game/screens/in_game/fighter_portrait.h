#pragma once

#include "engine/ui/effect.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

// The frame beside a health bar and the face in it, which a fighter's capture camera draws. The frame stays hidden
// until the first picture has been taken; a later one replaces it with no empty frame between, since a camera's target
// keeps its last picture.
class FighterPortrait final : public UiEffect {
 public:
  FIELDS(face)

  void AfterRead(const Reader& in) const;
  void Apply(Look& look) const override;

 private:
  [[nodiscard]] bool IsTaken() const;

  Ref<Image> face;
};

}  // namespace game
