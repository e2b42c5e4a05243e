#pragma once

#include "game/prelude.h"
#include "game/weapons/projectiles/bullet.h"

namespace game {

// Readies and aims a volley of arrows, and leaves showing and firing them to its user.
class MultipleShootingArrow final : public Component {
 public:
  FIELDS(arrow)

  void Active(const Node& target, const std::string& tag);

  // Aimed like the last arrow.
  BulletInfo bulletInfo{.speed = 3, .isFinishHit = true, .isUsePhysic = true};

 private:
  void OnCreate() override;

  std::vector<Ref<Bullet>> arrow;
  std::vector<Vec3> localArrowPos;
};

}  // namespace game
