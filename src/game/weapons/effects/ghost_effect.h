#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh/mesh_handle.h"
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

  void AfterRead(const Reader& in) const;

  struct MeshInfo {
    MeshHandle mesh;
    Mat4 matrix{1};
    // The body's picture, on an entry that may show it.
    Sprite mainTex{};
  };

  struct GhostObject {
    // Ages it by a frame and draws it. True when its time is over.
    bool Step();
    [[nodiscard]] Material FadedMaterial() const;

    std::vector<MeshInfo> meshInfoList;
    // Its look before any fading.
    Material material;
    float totalTime = 0;
    float remainingTime = 0;
  };

  // With a `mainTexStrength` above 0 the body's own picture shows through. `fadeoutTime` is game time.
  void CreateGhostEffectObject(Color color, float fresnelStrength, float fresnelColorStrength, float alpha,
                               float fadeoutTime, float mainTexStrength);
  void CleanUp() { ghostShadowList.clear(); }
  // Oldest first.
  [[nodiscard]] const std::vector<GhostObject>& Ghosts() const { return ghostShadowList; }

 private:
  void Update() override;
  void OnDisable() override { CleanUp(); }

  [[nodiscard]] std::vector<MeshInfo> BakeEachPart() const;
  // One mesh for the whole body, which costs one draw.
  [[nodiscard]] MeshInfo BakeCombined() const;

  Ref<PlayerController> playerController;
  std::vector<Ref<SkinnedMeshRenderer>> cachedSkinnedMeshRenderer;
  std::vector<GhostObject> ghostShadowList;
};

}  // namespace game
