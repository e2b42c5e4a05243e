#pragma once

#include "game/prelude.h"

namespace game {

// When shown, reveals its slashes one after another at random offsets and turns, then hides. It lands no hit.
class JudgmentSlash final : public Component {
 public:
  FIELDS(randomPos, randomRot, delayTime, childSlash)

 private:
  void OnEnable() override;
  Routine Slash();

  // Half-ranges, on each axis.
  Vec3 randomPos{};
  Vec3 randomRot{};
  float delayTime = 0;
  std::vector<Ref<Node>> childSlash;
  RoutineHandle slashing;
};

}  // namespace game
