#pragma once

#include "engine/graphics/material.h"
#include "game/prelude.h"

// The material properties that fighters, skins and weapons animate, and the testers' switch.
namespace game::GameDefine {

inline constexpr MaterialProperty shaderMainTex = MaterialProperty::MainTex;
inline constexpr MaterialProperty shaderColor = MaterialProperty::Color;
inline constexpr MaterialProperty shaderAlpha = MaterialProperty::Alpha;
inline constexpr MaterialProperty cartoonShadowColor = MaterialProperty::SColor;
inline constexpr MaterialProperty dissolveMainTexId = MaterialProperty::MainTex;
inline constexpr MaterialProperty dissolveHeightId = MaterialProperty::Height;
inline constexpr MaterialProperty dissolveEmissionTexId = MaterialProperty::EmissionMap;
inline constexpr MaterialProperty dissolveEmissionColorId = MaterialProperty::EmissionColor;
inline constexpr MaterialProperty dissolveValue = MaterialProperty::DissolveValue;
inline constexpr MaterialProperty shaderColorOutLine = MaterialProperty::OutlineColor;
inline constexpr MaterialProperty hologramColor = MaterialProperty::HologramColor;
inline constexpr MaterialProperty shaderFresnelStrength = MaterialProperty::FresnelStrength;
inline constexpr MaterialProperty shaderFresnelColorStrength = MaterialProperty::FresnelColorStrength;
inline constexpr MaterialProperty shaderMainTexStrength = MaterialProperty::MainTexStrength;

// While it is set, a tap on the power bar knocks the opponent out. Off at every launch.
[[nodiscard]] inline bool& oneHitKOEnemy() {
  struct Switch {
    bool isOn = false;
  };
  return PerRun<Switch>().isOn;
}

}  // namespace game::GameDefine
