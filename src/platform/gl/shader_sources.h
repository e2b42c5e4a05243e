// Colours are premultiplied throughout, so that one blend function serves both alpha and additive painting.
#pragma once

#include <string_view>

namespace platform {

// `uRevealRange` and `uFogRange` hold a start and one over a length, so height runs 0 to 1 from a
// mesh's bottom to its top, and fog from its start to its end. The position goes on untransformed,
// so the dissolve's pattern sticks to a moving mesh. In an outline, `push` is normalized after the
// transform, which keeps the width free of the mesh's scale; the 1e-20 keeps a zero hull from
// dividing by zero. `uOutline.y` then moves the hull away from the eye. Colour is multiplied by
// alpha last, once tint and light are in.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlow;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec3 aHull;
uniform mat4 uToClip, uToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uColor, uUvTransform, uLightColor, uShadeColor;
uniform vec3 uEye, uLight;
uniform vec2 uFogRange, uOutline, uRevealRange;
out vec4 vColor;
out vec2 vUv;
out float vFog;
out vec4 vNormalAndGlow;
out vec3 vToEye;
out vec4 vPlaceAndHeight;
invariant gl_Position;

void main() {
  vec3 world = (uToWorld * vec4(aPosition, 1.0)).xyz;
  vPlaceAndHeight = vec4(aPosition, (world.y - uRevealRange.x) * uRevealRange.y);
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vToEye = normalize(uEye - world);
#ifdef OUTLINE
  vec3 push = uNormalToWorld * aHull;
  world += push * inversesqrt(dot(push, push) + 1e-20) * length(aHull) * uOutline.x;
  world += normalize(world - uEye) * uOutline.y;
  vColor = uColor;
#else
  vec3 normal = normalize(uNormalToWorld * aNormal);
  vNormalAndGlow = vec4(normal, aGlow);
  vColor = aColor * uColor;
#endif
#ifdef SCENERY
  vec3 light = mix(uShadeColor.rgb, uLightColor.rgb, smoothstep(-0.35, 0.75, dot(normal, uLight)));
  vColor.rgb *= mix(light, vec3(1.0), aGlow);
#endif
  vColor.rgb *= vColor.a;
  gl_Position = uToClip * vec4(world, 1.0);
  vFog = (gl_Position.w - uFogRange.x) * uFogRange.y;
#ifdef SCENERY
  vFog *= 1.0 - 0.6 * aGlow;
#endif
}
)";

// White is `color.a` in premultiplied terms, so highlights blend towards that and not towards 1.
// Toon light is nearly a step: nothing up to a cosine of 0.267 (3.2 / 12), full from 0.35. In a
// dissolve `left` is the margin before the cut: below 0 is discarded, up to 0.05 is all burn, and
// from 0.09 the surface has its own colour. An opacity of 0 zeroes the alpha but keeps the colour,
// which makes the blend additive; the fog colour is scaled by it too, so additive surfaces fade
// out in fog.
inline constexpr std::string_view kMeshFragmentShader = R"(
uniform sampler2D uMainTex, uEmissionMap;
uniform vec4 uShadeColor, uFogColor, uEdgeColor;
uniform vec3 uLight, uRim;
uniform vec2 uDissolve;
uniform float uOpacity, uGloss, uTime;
in vec4 vColor;
in vec2 vUv;
in float vFog;
in vec4 vNormalAndGlow;
in vec3 vToEye;
in vec4 vPlaceAndHeight;
out vec4 outColor;

float Blotches(vec3 p) {
  vec3 waves = sin(p * 17.0 + 1.7 * sin(p.yzx * 11.0 + 2.0));
  return 0.5 + (waves.x + waves.y + waves.z) / 6.0;
}

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  vec4 picture = texture(uMainTex, vUv, -0.5);
#ifdef GHOST
  picture = mix(vec4(1.0), picture, uRim.z);
#endif
  color *= picture;
#endif
#ifdef SOLID
  color.a = 1.0;
  const float opacity = 1.0;
#else
  float opacity = uOpacity;
#endif

#if defined(TOON) || defined(HOLOGRAM) || defined(GHOST)
  vec3 normal = normalize(vNormalAndGlow.xyz);
  float facing = dot(normal, vToEye);
#endif
#ifdef TOON
  float toLight = dot(normal, uLight);
  float lit = clamp(toLight * 12.0 - 3.2, 0.0, 1.0);
  color.rgb *= mix(uShadeColor.rgb, vec3(1.0), max(lit, vNormalAndGlow.w));
  float toHalf = (toLight + facing) * inversesqrt(2.0 + 2.0 * dot(uLight, vToEye));
  float highlight = clamp((toHalf - 0.975) * 120.0, 0.0, 1.0);
  float rim = clamp((0.38 - facing) * 10.0, 0.0, 1.0) * (0.2 + 0.3 * lit);
  color.rgb += (color.a - color.rgb) * min(1.0, uGloss * (1.3 * highlight + rim));
#endif
#ifdef HOLOGRAM
  float edge = 1.0 - abs(facing);
  float lines = step(0.55, fract(vPlaceAndHeight.w * 22.0 - uTime * 1.5));
  color *= 0.3 + 0.2 * lines + 0.9 * edge * edge;
#endif
#ifdef GHOST
  float fresnel = pow(clamp(1.0 - abs(facing), 0.001, 1.0), 1.0 / max(uRim.x, 0.05));
  color *= 0.3 + 0.7 * fresnel;
  color.rgb *= 1.0 + fresnel * uRim.y;
#endif

#ifdef DISSOLVING
  float blotches = Blotches(vPlaceAndHeight.xyz);
  float left = min(blotches - uDissolve.x, (uDissolve.y - vPlaceAndHeight.w - 0.08 * blotches) * 2.0);
  if (left < 0.0) discard;
  vec3 burn = uEdgeColor.rgb * (0.7 + 0.6 * texture(uEmissionMap, vUv).rgb);
  color.rgb = mix(burn * color.a, color.rgb, smoothstep(0.05, 0.09, left));
#endif

  color.rgb = mix(color.rgb, uFogColor.rgb * (color.a * opacity), clamp(vFog, 0.0, 1.0));
  outColor = vec4(color.rgb, color.a * opacity);
}
)";

// Positions go straight through `uToClip`, so the same shader takes world space or screen pixels.
// `aParam` passes unchanged, and its meaning depends on the fragment variant.
inline constexpr std::string_view kFlatVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aParam;
uniform mat4 uToClip;
out vec4 vColor;
out vec3 vUvAndParam;

void main() {
  vColor = aColor;
  vUvAndParam = vec3(aUv, aParam);
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

inline constexpr std::string_view kFlatFragmentShader = R"(
uniform sampler2D uMainTex;
in vec4 vColor;
in vec3 vUvAndParam;
out vec4 outColor;

void main() {
  vec4 color = vColor;
#ifdef GLYPHS
  float field = texture(uMainTex, vUvAndParam.xy).a;
  float perPixel = length(vec2(dFdx(field), dFdy(field)));
  color *= clamp((field - vUvAndParam.z) / max(perPixel, 0.002) + 0.5, 0.0, 1.0);
#else
#ifdef TEXTURED
  // The bias picks the finer of two levels: a picture is never magnified when a sharper one is there.
  color *= texture(uMainTex, vUvAndParam.xy, -0.5);
#endif
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), vUvAndParam.z);
#endif
  outColor = color;
}
)";

}  // namespace platform
