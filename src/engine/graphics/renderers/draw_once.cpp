/*
 * Collects meshes that are asked for without a node and hands them to each view drawn in the same
 * frame. Reading does not remove the requests, so several cameras can show them.
 */
#include "engine/graphics/renderers/draw_once.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/graphics/view.h"

namespace engine {
namespace {

class Requests {
 public:
  struct Request {
    MeshHandle mesh;
    Mat4 transform;
    Material material;
    int layer;
  };

  std::vector<Request>& OfThisFrame() {
    // The first access in a new frame, whether to add or to draw, drops the previous frame's
    // requests.
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) requests.clear();
    return requests;
  }

 private:
  std::vector<Request> requests;
  std::int64_t frame = 0;
};

}  // namespace

void DrawMeshOnce(const MeshHandle& mesh, const Mat4& transform, const Material& material, int layer) {
  if (mesh) PerRun<Requests>().OfThisFrame().push_back({mesh, transform, material, layer});
}

void AddMeshesDrawnOnce(View& view, LayerMask layers) {
  for (const auto& [mesh, transform, material, layer] : PerRun<Requests>().OfThisFrame()) {
    if (layers.Has(layer)) view.AddMesh(mesh.Get(), material, transform);
  }
}

}  // namespace engine
