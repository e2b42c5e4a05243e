// Hit reactions as objects. The duel does not use them: its reactions are states of the fighters' animators.
#pragma once

#include <memory>

#include "game/prelude.h"

namespace game {

class PlayerController;

ENUM(HitType, None, Airborne, ForceBack);

struct HitData {
  FIELDS(indexHit, hitType)

  int indexHit = 0;
  HitType hitType = HitType::None;
};

class IHit {
 public:
  virtual ~IHit() = default;
  virtual void Active(PlayerController& playerController) = 0;
  virtual void Apply(PlayerController& playerController) = 0;
};

// Ends the fighter's being hit.
class HitNormal final : public IHit {
 public:
  void Active(PlayerController& /*playerController*/) override {}
  void Apply(PlayerController& playerController) override;
};

// Works out the impact that would throw a fighter into the air. It belongs to the first fighter that it is given.
class HitAirborne final : public IHit {
 public:
  void Active(PlayerController& playerController) override;
  void Apply(PlayerController& /*playerController*/) override {}
  // Only after `Active`.
  Vec3 AddImpact(Vec3 dir, float force);

  Vec3 impact{};

 private:
  Ref<PlayerController> pl;
};

class HitFactory {
 public:
  [[nodiscard]] static std::unique_ptr<IHit> CreateHit(HitType hitType);
};

}  // namespace game
