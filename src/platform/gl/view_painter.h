#pragma once

#include "engine/graphics/view.h"
#include "platform/gl/geometry.h"
#include "platform/gl/shaders.h"
#include "platform/gl/texture_store.h"

namespace platform {

// Turns the engine's views and draw lists into GL calls. Needs a current context for all its life.
class ViewPainter {
 public:
  ViewPainter();

  void Draw(const engine::View& view, const RenderTarget& target);
  // The same, with `overlay`, in the target's pixels, on top.
  void Draw(const engine::View& view, const engine::DrawList& overlay, const RenderTarget& target);
  [[nodiscard]] engine::Bitmap Read(const engine::Texture& texture) { return textures.Read(texture); }

 private:
  void DrawLayer(const engine::View& view, bool onTop);
  void DrawMesh(const engine::View& view, const engine::MeshDraw& draw);
  void DrawSurface(const engine::View& view, const engine::MeshDraw& draw, const Geometry& geometry);
  void DrawOutline(const engine::View& view, const engine::MeshDraw& draw, const Geometry& geometry);
  const Program& UseMeshProgram(ShaderVariant variant, const engine::View& view, const engine::MeshDraw& draw);
  void DrawBatches(const engine::DrawList& list, const Geometry& geometry, const engine::Mat4& toClip, bool onTop);

  Shaders shaders;
  TextureStore textures;
  ResourceCache<engine::Mesh, Geometry> meshes;
  Geometry effectsGeometry;
  Geometry overlayGeometry;
};

}  // namespace platform
