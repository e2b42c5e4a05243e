/*
 * Paints a view into a render target: first it prepares the textures and uploads the effects, then
 * it draws the ordinary layer, then the layer on top, and last, if there is one, a flat overlay in
 * pixels. A layer is its meshes, each with its outline, followed by its batches of effects.
 * Preparing a texture may re-enter `Draw` for a view inside it, so all of that comes before the
 * target is begun. Blending, depth and culling are GL state that carries over from one draw to the
 * next, so each step sets what it relies on.
 */
#include "platform/gl/view_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/time.h"
#include "platform/gl/render_target.h"

namespace platform {
namespace {

using namespace engine;
using Shading = DrawList::Shading;

Technique TechniqueOf(Shader shader) {
  // Indexed by the value of `Shader`, so the order here must follow that enum.
  constexpr std::array kTechniques{Technique::TOON, Technique::SCENERY, Technique::UNLIT, Technique::HOLOGRAM,
                                   Technique::GHOST};
  return kTechniques[ToInt(shader)];
}

// A texture that is one colour is folded into the tint, and never sampled.
const Color* FlatColorOf(const Sprite& sprite) {
  return sprite ? std::get_if<Color>(&sprite.texture->GetSource()) : nullptr;
}

Color TintOf(const Material& material) {
  const Color picture = FlatColorOf(material.mainTex) ? *FlatColorOf(material.mainTex) : kWhite;
  if (material.shader == Shader::Hologram) return material.color * material.hologramColor;
  if (material.shader != Shader::Ghost) return material.color * picture;
  // Fades the flat colour towards white by the same mix that the shader applies to a sampled
  // picture: at a strength of 0.25, a channel of 0.2 becomes 0.8.
  return material.color.WithAlpha(material.color.a * material.alpha) * Lerp(kWhite, picture, material.mainTexStrength);
}

bool HasOutline(const Material& material) {
  // A blended surface writes no depth, so the hull would show through it.
  return material.shader == Shader::Toon && material.outlineWidth > 0 && !material.IsBlended();
}

bool IsBright(Color color) {
  constexpr float kBrightestInk = 0.4f;
  // Goes by the strongest channel, not by perceived brightness, so pure blue counts as bright.
  return std::max({color.r, color.g, color.b}) > kBrightestInk;
}

// The two thresholds below which the shader cuts a surface away. Both ends leave room for the burning edge.
Vec2 DissolveThresholds(const Material& material) {
  const float revealed = InverseLerp(Material::kHiddenHeight, Material::kWholeHeight, material.height);
  // Blotches run from 0 to 1, and the burn ends at a margin of 0.09. At a dissolve of 0 the
  // threshold of -0.1 leaves a margin of at least 0.1, so nothing burns. Just short of fully
  // revealed, the top has (1.13 - 1 - 0.08) * 2 = 0.1, so the burning edge has already left the
  // mesh; from there on, 2 keeps the height out of it.
  return {Lerp(-0.1f, 1.0f, material.dissolveValue), revealed < 1 ? Lerp(0.0f, 1.13f, revealed) : 2};
}

void Clip(const std::optional<Rect>& clip) {
  SetGlOption(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // The two corners are rounded, not the size, so clips that share an edge meet without a gap:
  // 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
  const glm::ivec2 min(glm::round(clip->Min()));
  const glm::ivec2 max(glm::round(clip->Max()));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

// Flat on the screen, one level serves all the pictures of a batch unless they differ much in size.
Sampling SamplingOf(const DrawList::Batch& batch, bool isOverlay) {
  constexpr float kSameSize = 1.3f;
  if (batch.shading == Shading::TiledPicture) return Sampling::Tiled;
  // With the widest picture at 100 pixels, a least width of 80 counts as even (104 > 100), and 70
  // does not (91).
  const bool isEven = isOverlay && batch.leastPixelsWide * kSameSize > batch.pixelsWide;
  return isEven || batch.shading == Shading::Glyphs ? Sampling::OneLevel : Sampling::Clamped;
}

}  // namespace

// The callback holds `this`, so a painter must stay where it was built.
ViewPainter::ViewPainter() : textures([this](const View& view, const RenderTarget& target) { Draw(view, target); }) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void ViewPainter::Draw(const View& view, const RenderTarget& target) {
  // First, because a texture may itself have to be drawn.
  for (const MeshDraw& draw : view.meshes) {
    if (draw.material.mainTex) textures.Prepare(*draw.material.mainTex.texture);
    if (draw.material.emissionMap) textures.Prepare(*draw.material.emissionMap.texture);
  }
  for (const DrawList::Batch& batch : view.effects.Batches()) {
    if (batch.texture) textures.Prepare(*batch.texture);
  }
  // Only after the textures, because a nested `Draw` fills this same geometry with the effects of
  // its own view.
  effectsGeometry.Upload(view.effects);

  target.BeginScene();
  const Color clear = view.background * view.background.a;
  glClearColor(clear.r, clear.g, clear.b, view.background.a);
  // `glClear` leaves depth alone while the mask is off, and `DrawBatches` leaves it off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawLayer(view, false);
  // With depth cleared, the meshes on top cover all that was drawn before, yet still hide one
  // another properly.
  if (std::ranges::any_of(view.meshes, [](const MeshDraw& draw) { return draw.material.onTop; })) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  DrawLayer(view, true);
  target.EndScene();
}

void ViewPainter::Draw(const View& view, const DrawList& overlay, const RenderTarget& target) {
  // Has to come before the view is drawn, since preparing may change the bound framebuffer, and
  // the overlay goes onto what `EndScene` leaves bound.
  for (const DrawList::Batch& batch : overlay.Batches()) {
    if (batch.texture) textures.Prepare(*batch.texture, batch.pixelsWide);
  }
  overlayGeometry.Upload(overlay);
  Draw(view, target);
  const Vec2 size = target.Size().ToVec2();
  glDisable(GL_DEPTH_TEST);
  DrawBatches(overlay, overlayGeometry, glm::ortho(0.0f, size.x, 0.0f, size.y), false);
  // Entries are dropped only here, not in the other `Draw`: that one can run inside `Prepare`,
  // which still holds a reference to its entry.
  meshes.DropUnused();
  textures.DropUnused();
}

void ViewPainter::DrawLayer(const View& view, bool onTop) {
  glEnable(GL_DEPTH_TEST);
  for (const MeshDraw& draw : view.meshes) {
    if (draw.material.onTop == onTop) DrawMesh(view, draw);
  }
  // Effects of the ordinary layer are hidden by nearer meshes; those on top ignore depth.
  SetGlOption(GL_DEPTH_TEST, !onTop);
  DrawBatches(view.effects, effectsGeometry, view.worldToClip, onTop);
}

void ViewPainter::DrawMesh(const View& view, const MeshDraw& draw) {
  Geometry& geometry = meshes.For(draw.mesh);
  geometry.Upload(*draw.mesh);
  SetGlOption(GL_BLEND, draw.material.IsBlended());
  // Blended meshes are tested against depth but do not write it, so they show through each other
  // in the order of the list.
  glDepthMask(!draw.material.IsBlended());
  // A mirroring transform reverses the winding of the triangles, so the front face is swapped to
  // keep culling right.
  glFrontFace(Mirrors(draw.transform) ? GL_CCW : GL_CW);
  DrawSurface(view, draw, geometry);
  if (HasOutline(draw.material)) DrawOutline(view, draw, geometry);
}

void ViewPainter::DrawSurface(const View& view, const MeshDraw& draw, const Geometry& geometry) {
  // Keeps the time small enough for a precise float. The hologram's lines move 1.5 periods a
  // second, so 60 seconds is 90 whole periods and the wrap does not show.
  constexpr double kTimeWrap = 60;
  const Material& material = draw.material;
  const bool isTextured = material.mainTex && !FlatColorOf(material.mainTex);
  const Program& program = UseMeshProgram(
      {TechniqueOf(material.shader), isTextured, material.IsDissolving(), !material.IsBlended()}, view, draw);
  if (isTextured) {
    // Only the horizontal scale counts, because the tiled sampler repeats in that direction alone.
    const Sampling sampling = material.textureScale.x > 1 ? Sampling::Tiled : Sampling::Clamped;
    textures.Bind(Program::kMainTexUnit, material.mainTex.texture.get(), sampling);
    program.Set(Uniform::uUvTransform, Vec4(material.textureScale, material.textureOffset));
  }
  // The vertex shader multiplies colour by alpha, so a leftover alpha below 1 would darken an
  // opaque mesh.
  program.Set(Uniform::uColor, material.IsBlended() ? TintOf(material) : TintOf(material).WithAlpha(1));
  program.Set(Uniform::uOpacity, material.blend == Blend::Additive ? 0.0f : 1.0f);
  program.Set(Uniform::uLight, Normalized(view.lighting.lightDirection));
  program.Set(Uniform::uLightColor, view.lighting.lightColor);
  program.Set(Uniform::uShadeColor, material.shader == Shader::Toon ? material.shadowColor : view.lighting.shadeColor);
  program.Set(Uniform::uGloss, material.gloss);
  program.Set(Uniform::uRim, Vec3(material.fresnelStrength, material.fresnelColorStrength, material.mainTexStrength));
  program.Set(Uniform::uTime, static_cast<float>(std::fmod(Time::Now(), kTimeWrap)));
  SetGlOption(GL_CULL_FACE, !material.twoSided);
  glCullFace(GL_BACK);
  geometry.Draw(0, draw.mesh->indices.size());
}

// The inside of a swollen copy. A bright outline is a halo round the silhouette, set back behind a dark one, because
// on its own it would be lost against a bright background.
void ViewPainter::DrawOutline(const View& view, const MeshDraw& draw, const Geometry& geometry) {
  constexpr float kHaloWidth = 1.9f;
  constexpr float kHaloSetBack = 0.25f;
  constexpr float kFullyBurning = 0.3f;
  const Program& program = UseMeshProgram({Technique::OUTLINE, false, draw.material.IsDissolving(), true}, view, draw);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  // The hull shows through the holes of a dissolve, so it burns too.
  const float burning = InverseLerp(0, kFullyBurning, draw.material.dissolveValue);
  const auto drawHull = [&](Color color, float width, float setBack) {
    program.Set(Uniform::uColor, Lerp(color, draw.material.emissionColor, burning).WithAlpha(1));
    program.Set(Uniform::uOutline, Vec2(width * view.OutlineWidth(draw), setBack));
    geometry.Draw(0, draw.mesh->indices.size());
  };
  const Color color = draw.material.outlineColor;
  // A bright colour takes two hulls: an ink one at the normal width, then the halo 1.9 times as
  // wide and 0.25 further from the eye, so that it shows only outside the ink.
  drawHull(IsBright(color) ? kInkColor : color, 1, 0);
  if (IsBright(color)) drawHull(color, kHaloWidth, kHaloSetBack);
}

const Program& ViewPainter::UseMeshProgram(ShaderVariant variant, const View& view, const MeshDraw& draw) {
  constexpr float kLeastRange = 1e-3f;
  const Program& program = shaders.Use(variant);
  const Lighting& lighting = view.lighting;
  const MeshBounds bounds = draw.mesh->Bounds().Transformed(draw.transform);
  // A start and one over the length, as the shader expects: fog from 10 to 50 is (10, 0.025),
  // which is half at 30. The least length keeps a perfectly flat mesh from dividing by zero, and a
  // zero range turns fog off.
  const auto range = [&](float from, float to) { return Vec2(from, 1 / std::max(to - from, kLeastRange)); };
  program.Set(Uniform::uToClip, view.worldToClip);
  program.Set(Uniform::uToWorld, draw.transform);
  program.Set(Uniform::uNormalToWorld, NormalMatrix(draw.transform));
  program.Set(Uniform::uEye, view.eye);
  program.Set(Uniform::uFogColor, lighting.fogColor);
  program.Set(Uniform::uFogRange, draw.material.fog ? range(lighting.fogStart, lighting.fogEnd) : Vec2(0));
  program.Set(Uniform::uRevealRange, range(bounds.min.y, bounds.max.y));
  if (variant.dissolving) {
    textures.Bind(Program::kEmissionMapUnit, draw.material.emissionMap.texture.get(), Sampling::Clamped);
    program.Set(Uniform::uDissolve, DissolveThresholds(draw.material));
    program.Set(Uniform::uEdgeColor, draw.material.emissionColor);
  }
  // Still in use when it is returned. `Set` acts on the current program, so callers must finish
  // with it before another is used.
  return program;
}

void ViewPainter::DrawBatches(const DrawList& list, const Geometry& geometry, const Mat4& toClip, bool onTop) {
  // Told by address: only the overlay knows its pictures' width in pixels, which picks their
  // mipmap level.
  const bool isOverlay = &geometry == &overlayGeometry;
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.onTop != onTop || batch.indexCount == 0) continue;
    const Technique technique = batch.shading == Shading::Glyphs ? Technique::GLYPHS : Technique::FLAT;
    shaders.Use({technique, batch.texture != nullptr}).Set(Uniform::uToClip, toClip);
    if (batch.texture) {
      textures.Bind(Program::kMainTexUnit, batch.texture, SamplingOf(batch, isOverlay),
                    isOverlay ? batch.pixelsWide : 0);
    }
    Clip(batch.clip);
    geometry.Draw(batch.firstIndex, batch.indexCount);
  }
  // A scissor left on would also cut the next `glClear`.
  Clip(std::nullopt);
}

}  // namespace platform
