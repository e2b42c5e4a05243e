#pragma once

#include "game/prelude.h"

namespace game {

// A scene's switch that eases the whole game into slow motion while it is enabled.
class SlowMotionController final : public Component {
 public:
  FIELDS(timeScale, slowSpeed)

 private:
  void OnEnable() override { EaseTimeScale(1, timeScale); }
  void OnDisable() override { EaseTimeScale(Time::Scale(), 1); }
  void EaseTimeScale(float from, float to);

  float timeScale = 0.5f;
  // The seconds that a change takes.
  float slowSpeed = 1;
  Tween slowTime;
};

}  // namespace game
