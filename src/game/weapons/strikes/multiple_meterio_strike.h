#pragma once

#include "game/prelude.h"

namespace game {

class Bullet;
struct BulletInfo;

// The wand's meteor shower. It hangs over its target, drops one meteor for each call and hides when the last has
// landed.
class MultipleMeterioStrike final : public Component {
 public:
  FIELDS(meterios)

  void Restart();
  // Drops the next meteor of a shower of `totalAttack`, if any is left.
  void Strike(Node& newTarget, const BulletInfo& bulletInfo, int totalAttack);

 private:
  void OnCreate() override;
  void Update() override;

  std::vector<Ref<Bullet>> meterios;
  Ref<Node> target;
  std::vector<Vec3> originTransMeterio;
  int indexMeterio = 0;
};

}  // namespace game
