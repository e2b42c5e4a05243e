#pragma once

#include "game/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class PlayerController;

// Leaves fading, see-through snapshots of a fighter and its weapons where it stood.
class GhostEffect : public Component {
 public:
  FIELDS(playerController, cachedSkinnedMeshRenderer)

  GhostEffect();
  ~GhostEffect() override;

  // With a `mainTexStrength` above 0 the body's own picture shows through. `fadeoutTime` is game time.
  void CreateGhostEffectObject(Color color, float fresnelStrength, float fresnelColorStrength, float alpha,
                               float fadeoutTime, float mainTexStrength);
  void CleanUp();

 private:
  Ref<PlayerController> playerController;
  std::vector<Ref<SkinnedMeshRenderer>> cachedSkinnedMeshRenderer;
};

}  // namespace game
