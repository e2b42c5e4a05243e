#pragma once

#include "game/framework/pools/ring_pool.h"

namespace game {

class ParticleController;

// A named ring of effect objects. A copy is handed out as its last user left it: place it and play it yourself.
class Pool final : public RingPool {
 public:
  // Both give null only before the pool is ready.
  ParticleController* GetObjectInstance(bool isShow);
  // First puts away the copy handed out last, so that only one is out at a time.
  ParticleController* GetObjectInstanceHidePreviousObject(bool isShow);

  [[nodiscard]] bool Accepts(Node& loaded) const override;

 private:
  bool Register() override;
};

}  // namespace game
