/*
 * Poses a mesh in code, moving each run of vertices whole by one bone's world matrix and then into
 * a frame of the node's position and rotation without its scale. Draw and BakeMesh share Pose,
 * while VertexPosition takes a single vertex straight to world space. Bones are looked up by name
 * once for a mesh and kept until another mesh is set.
 */
#include "engine/graphics/renderers/skinned_mesh_renderer.h"

#include "engine/graphics/mesh/mesh_shape.h"
#include "engine/graphics/view.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Draw(View& view) {
  if (!mesh || GetNode().WorldScale() == kZero) return;
  if (!posed) posed = std::make_shared<Mesh>();
  // A still keeps its meshes for later, so it gets one of its own; `posed` is overwritten by the
  // next ordinary draw.
  const std::shared_ptr<Mesh> target = view.isStill ? std::make_shared<Mesh>() : posed;
  Pose(*target);
  view.AddMesh(target, material, UnscaledMatrix(), order);
}

Vec3 SkinnedMeshRenderer::VertexPosition(std::size_t index) {
  const std::vector<Mesh::BoneRun>& runs = mesh->boneRuns;
  const auto run = std::ranges::find_if(runs, [&](const auto& each) { return index < each.first + each.count; });
  if (run == runs.end()) return MeshRenderer::VertexPosition(index);
  return Vec3(BoneMatrix(run - runs.begin()) * Vec4(mesh->vertices[index].position, 1));
}

Mesh SkinnedMeshRenderer::BakeMesh() {
  Mesh baked;
  if (mesh) Pose(baked);
  return baked;
}

void SkinnedMeshRenderer::AfterRead(const Reader& in) {
  if (!mesh.Shapes()) return;
  for (const std::string& name : mesh.Shapes()->Bones())
    in.Require(FindBone(name), "there is no bone \"" + name + "\"");
}

Node* SkinnedMeshRenderer::FindBone(const std::string& name) const {
  if (name.empty()) return &GetNode();
  // Starting at the parent also finds bones that lie beside this node and not below it.
  Node* root = GetNode().Parent() ? GetNode().Parent() : &GetNode();
  return root->name == name ? root : root->FindDeep(name);
}

const Mat4& SkinnedMeshRenderer::BoneMatrix(std::size_t run) {
  if (boundMesh != mesh) {
    boundMesh = mesh;
    bones.clear();
    for (const Mesh::BoneRun& each : mesh->boneRuns) bones.emplace_back(FindBone(each.bone));
  }
  return (bones[run] ? *bones[run] : GetNode()).WorldMatrix();
}

Mat4 SkinnedMeshRenderer::UnscaledMatrix() const {
  return ComposeMatrix(GetNode().Position(), GetNode().Rotation(), kOne);
}

void SkinnedMeshRenderer::Pose(Mesh& target) {
  const Mesh& rest = *mesh;
  target.vertices = rest.vertices;
  target.indices = rest.indices;
  // Draw passes the same matrix to the view, so the two cancel out and vertices land where their
  // bones put them.
  const Mat4 fromWorld = glm::inverse(UnscaledMatrix());
  for (std::size_t i = 0; i < rest.boneRuns.size(); ++i) {
    const Mesh::BoneRun& run = rest.boneRuns[i];
    TransformVertices(std::span(target.vertices).subspan(run.first, run.count), fromWorld * BoneMatrix(i));
  }
  target.Commit();
}

}  // namespace engine
