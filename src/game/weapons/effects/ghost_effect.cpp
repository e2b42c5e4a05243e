/*
 * Freezes a fighter's pose into meshes and draws them again each frame, fainter each time, until
 * their time runs out. Creating a ghost bakes the skinned body, adds the weapon meshes and stores
 * both with their matrices and an unfaded material. Because the matrices are stored, later
 * movement of the fighter does not shift a ghost.
 */
#include "game/weapons/effects/ghost_effect.h"

#include "engine/content/unset_reference.h"
#include "engine/graphics/renderers/draw_once.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/combat/fighter/player_controller.h"

namespace game {
namespace {

constexpr int kDefaultLayer = 0;

// A baked mesh has its scale built in.
Mat4 BakedMatrix(const Node& node) { return ComposeMatrix(node.Position(), node.Rotation(), kOne); }

}  // namespace

REGISTER_COMPONENT(GhostEffect);

void GhostEffect::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

bool GhostEffect::GhostObject::Step() {
  remainingTime -= Time::Delta();
  Material faded = FadedMaterial();
  for (const MeshInfo& info : meshInfoList) {
    if (info.mainTex) faded.mainTex = info.mainTex;
    DrawMeshOnce(info.mesh, info.matrix, faded, kDefaultLayer);
  }
  // Drawing comes before this test, so a ghost is still drawn in the frame in which it expires.
  return remainingTime <= 0;
}

Material GhostEffect::GhostObject::FadedMaterial() const {
  const float left = InverseLerp(0, totalTime, remainingTime);
  // Fades a copy, since scaling `material` itself would compound from frame to frame. With 0.2 of
  // 0.5 seconds left, `left` is 0.4 and an alpha of 0.8 becomes 0.32.
  Material faded = material;
  faded.fresnelColorStrength *= left;
  faded.alpha *= left;
  faded.mainTexStrength *= left;
  return faded;
}

void GhostEffect::CreateGhostEffectObject(Color color, float fresnelStrength, float fresnelColorStrength, float alpha,
                                          float fadeoutTime, float mainTexStrength) {
  // A merged mesh is drawn with a single material, so the parts stay separate when their own
  // pictures must show.
  std::vector<MeshInfo> meshes = mainTexStrength > 0 ? BakeEachPart() : std::vector{BakeCombined()};
  for (const Ref<MeshRenderer>& part : playerController->SetUpGhostEffect()) {
    // These meshes are not baked, so their matrix has to bring the node's scale with it.
    if (part && part->mesh) meshes.push_back({part->mesh, part->GetNode().WorldMatrix()});
  }
  const Material look{.shader = Shader::Ghost,
                      .color = color,
                      .alpha = alpha,
                      .fresnelStrength = fresnelStrength,
                      .fresnelColorStrength = fresnelColorStrength,
                      .mainTexStrength = std::max(mainTexStrength, 0.0f)};
  ghostShadowList.push_back({std::move(meshes), look, fadeoutTime, fadeoutTime});
}

void GhostEffect::Update() {
  for (auto ghost = ghostShadowList.begin(); ghost != ghostShadowList.end();) {
    // `erase` yields the element after the removed one, so no ghost is skipped and the list stays
    // oldest first.
    ghost = ghost->Step() ? ghostShadowList.erase(ghost) : ghost + 1;
  }
}

std::vector<GhostEffect::MeshInfo> GhostEffect::BakeEachPart() const {
  std::vector<MeshInfo> parts;
  for (const Ref<SkinnedMeshRenderer>& body : cachedSkinnedMeshRenderer) {
    parts.push_back({MeshHandle(body->BakeMesh()), BakedMatrix(body->GetNode()), body->material.mainTex});
  }
  return parts;
}

GhostEffect::MeshInfo GhostEffect::BakeCombined() const {
  Mesh combined;
  combined.name = "Ghost";
  for (const Ref<SkinnedMeshRenderer>& body : cachedSkinnedMeshRenderer) {
    if (body->mesh) {
      // Appending with the part's matrix puts its vertices in world space, which is why the entry
      // returned below keeps the identity matrix.
      combined.Append(body->BakeMesh(), BakedMatrix(body->GetNode()));
    } else {
      Log::Error("[GhostEffect]CreateGhostShadowObj mesh null!");
    }
  }
  return {MeshHandle(std::move(combined))};
}

}  // namespace game
