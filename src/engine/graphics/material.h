#pragma once

#include <string_view>

#include "engine/content/fields.h"
#include "engine/core/enum.h"
#include "engine/graphics/sprite.h"

namespace engine {

// The near black of outlines.
inline constexpr Color kInkColor{0.09f, 0.07f, 0.16f};

ENUM(Shader, Toon, Scenery, Unlit, Hologram, Ghost);
ENUM(Blend, Opaque, Alpha, Additive);

// The identifiers by which code may address a material's fields.
ENUM(MaterialProperty, MainTex, EmissionMap, Color, SColor, EmissionColor, OutlineColor, HologramColor, Height,
     DissolveValue, Alpha, FresnelStrength, FresnelColorStrength, MainTexStrength);

// How a mesh is painted; see docs/graphics.md. A plain value: assigning one copies it.
struct Material {
  static constexpr float kHiddenHeight = -1;
  static constexpr float kWholeHeight = 1.8f;

  Shader shader = Shader::Toon;
  Blend blend = Blend::Opaque;
  Color color = kWhite;
  Sprite mainTex{};
  Vec2 textureScale{1};
  Vec2 textureOffset{0};
  Color shadowColor{0.66f, 0.64f, 0.82f};
  float gloss = 0.35f;
  float outlineWidth = 0.018f;
  Color outlineColor = kInkColor;
  float dissolveValue = 0;
  float height = kWholeHeight;
  Color emissionColor{1, 0.8f, 0.35f};
  Sprite emissionMap{};
  Color hologramColor{0.3f, 0.9f, 1};
  float alpha = 1;
  float fresnelStrength = 1;
  float fresnelColorStrength = 1;
  float mainTexStrength = 0;
  bool twoSided = false;
  bool fog = true;
  bool onTop = false;
  FIELDS(shader, blend, color, mainTex, textureScale, textureOffset, shadowColor, gloss, outlineWidth, outlineColor,
         dissolveValue, height, emissionColor, emissionMap, hologramColor, alpha, fresnelStrength, fresnelColorStrength,
         mainTexStrength, twoSided, fog, onTop)

  // Naming a property of another kind is a fault of the code.
  [[nodiscard]] float GetFloat(MaterialProperty property) const;
  [[nodiscard]] Color GetColor(MaterialProperty property) const;
  [[nodiscard]] const Sprite& GetTexture(MaterialProperty property) const;
  void SetFloat(MaterialProperty property, float value);
  void SetColor(MaterialProperty property, Color value);
  void SetTexture(MaterialProperty property, Sprite value);

  [[nodiscard]] bool IsBlended() const {
    return blend != Blend::Opaque || shader == Shader::Hologram || shader == Shader::Ghost;
  }
  [[nodiscard]] bool IsDissolving() const { return dissolveValue > 0 || height < kWholeHeight; }
  [[nodiscard]] bool IsDissolved() const { return dissolveValue >= 1 || height <= kHiddenHeight; }

  // Content gives the record in place, or the path of a document that holds it.
  void ReadFrom(const Reader& in);
};

}  // namespace engine
