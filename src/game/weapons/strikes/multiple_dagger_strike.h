#pragma once

#include "game/prelude.h"

namespace game {

class Bullet;
class PlayerController;

enum class DaggerFanAxis { Horizontal, Vertical };

// The dagger's fan: a row of projectiles launched one after another. If all of them miss, the last lands the hit.
class MultipleDaggerStrike final : public Component {
 public:
  using Axis = DaggerFanAxis;

  FIELDS(daggers, angleRot)
  void AfterRead(const Reader& in) const;

  void Fire(const std::string& tag, PlayerController& target, Axis axis);

 private:
  void OnCreate() override;

  Routine FireDagger(std::string tag, Ref<PlayerController> target, Axis axis);
  void Launch(std::size_t index, const std::string& tag, PlayerController& target);
  // Once any dagger has landed, the last owes nothing.
  void SettleHit();

  std::vector<Ref<Bullet>> daggers;
  // How far each dagger turns from the fan's aim, round the vertical.
  std::vector<float> angleRot;
  std::vector<Vec3> originalTransform;
  RoutineHandle fan;
};

}  // namespace game
