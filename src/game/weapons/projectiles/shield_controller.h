#pragma once

#include "game/prelude.h"

namespace game {

class PlayerController;

// The bubble round a blocking fighter. A projectile bounces off it, and the fighter takes that hit as blocked.
class ShieldController final : public Component {
 public:
  // Showing it also lands one ranged hit that is already queued.
  void Show(bool isShow, PlayerController* parent);
  // Lands the oldest queued hit on the fighter inside.
  void Active();

 private:
  Ref<PlayerController> playerController;
};

}  // namespace game
