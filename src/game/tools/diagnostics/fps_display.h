#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

// Shows the smoothed frame time over everything else, for as long as the log is switched on.
class FPSDisplay final : public Component {
 public:
  FIELDS(overlay, fpsText)

  void AfterRead(const Reader& in) const;

 private:
  void Update() override;

  Ref<Label> overlay;
  // Optional: a second place for the same text.
  Ref<Label> fpsText;
  float deltaTime = 0;
};

}  // namespace game
