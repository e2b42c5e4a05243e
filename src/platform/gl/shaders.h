#pragma once

#include <array>
#include <map>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "platform/gl/gl_object.h"

namespace platform {

// The ways of painting: five for meshes and their outline, two for draw lists. Each is a `#define` in the shaders.
ENUM(Technique, TOON, SCENERY, UNLIT, HOLOGRAM, GHOST, OUTLINE, FLAT, GLYPHS);

// As the shaders name them.
ENUM(Uniform, uToClip, uToWorld, uNormalToWorld, uEye, uColor, uOpacity, uUvTransform, uLight, uLightColor, uShadeColor,
     uFogColor, uFogRange, uGloss, uOutline, uDissolve, uRevealRange, uEdgeColor, uRim, uTime, uMainTex, uEmissionMap,
     Count);

// A shader has only what its variant needs: on a software renderer every instruction counts.
struct ShaderVariant {
  Technique technique;
  bool textured = false;
  bool dissolving = false;
  bool solid = false;

  auto operator<=>(const ShaderVariant&) const = default;
};

// One linked variant. Setting a uniform that it lacks does nothing.
class Program {
 public:
  static constexpr int kMainTexUnit = 0;
  static constexpr int kEmissionMapUnit = 1;

  // Throws `std::runtime_error` when the driver rejects the shaders.
  explicit Program(ShaderVariant variant);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }
  void Set(Uniform uniform, float value) const { glUniform1f(At(uniform), value); }
  void Set(Uniform uniform, engine::Vec2 value) const { glUniform2fv(At(uniform), 1, &value.x); }
  void Set(Uniform uniform, engine::Vec3 value) const { glUniform3fv(At(uniform), 1, &value.x); }
  void Set(Uniform uniform, engine::Vec4 value) const { glUniform4fv(At(uniform), 1, &value.x); }
  void Set(Uniform uniform, engine::Color value) const { glUniform4f(At(uniform), value.r, value.g, value.b, value.a); }
  void Set(Uniform uniform, const glm::mat3& value) const { glUniformMatrix3fv(At(uniform), 1, GL_FALSE, &value[0].x); }
  void Set(Uniform uniform, const engine::Mat4& value) const {
    glUniformMatrix4fv(At(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  [[nodiscard]] GLint At(Uniform uniform) const { return locations[engine::ToInt(uniform)]; }

  GLuint name;
  std::array<GLint, engine::ToInt(Uniform::Count)> locations{};
};

// Builds the usual variants at once, and any other when it is first asked for.
class Shaders {
 public:
  Shaders();

  const Program& Use(ShaderVariant variant);

 private:
  std::map<ShaderVariant, Program> programs;
};

}  // namespace platform
