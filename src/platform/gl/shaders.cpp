/*
 * Compiles GLSL programs from shared bodies by putting a version line and `#define`s in front, and
 * keeps one program for each variant in a map. Enum names are part of the GLSL: a technique's name
 * becomes a define and a uniform's name is looked up as it stands, so renaming either means
 * changing the shader text too. Every path into a program ends with it in use, ready for its
 * uniforms to be set.
 */
#include "platform/gl/shaders.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/gl/shader_sources.h"

namespace platform {
namespace {

using engine::EnumName;

// The first line of a shader's or a program's log.
std::string LogOf(GLuint object, auto getLog) {
  std::array<char, 512> log{};
  getLog(object, log.size(), nullptr, log.data());
  const std::string text = log.data();
  return text.substr(0, text.find('\n'));
}

void AttachShader(GLuint program, GLenum stage, ShaderVariant variant, std::string_view body) {
  const auto option = [](bool isOn, std::string_view name) { return isOn ? fmt::format("#define {}\n", name) : ""; };
  // GLSL ES wants `#version` on the very first line, so the defines go between it and the body.
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}{}{}{}", EnumName(variant.technique),
                  option(variant.textured, "TEXTURED"), option(variant.dissolving, "DISSOLVING"),
                  option(variant.solid, "SOLID"), body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached, so its status and log can still be read
  // below, and it goes with the program.
  glDeleteShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) throw std::runtime_error("cannot compile a shader: " + LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(ShaderVariant variant) : name(glCreateProgram()) {
  const bool isFlat = variant.technique == Technique::FLAT || variant.technique == Technique::GLYPHS;
  AttachShader(name, GL_VERTEX_SHADER, variant, isFlat ? kFlatVertexShader : kMeshVertexShader);
  AttachShader(name, GL_FRAGMENT_SHADER, variant, isFlat ? kFlatFragmentShader : kMeshFragmentShader);
  glLinkProgram(name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw std::runtime_error("cannot link a shader: " + LogOf(name, glGetProgramInfoLog));

  for (std::size_t i = 0; i < locations.size(); ++i) {
    // A uniform that the variant lacks gets -1, which GL ignores when it is set.
    locations[i] = glGetUniformLocation(name, EnumName(static_cast<Uniform>(i)).c_str());
  }
  Use();
  // Units are part of the program's state, so setting them once is enough, but `glUniform1i` needs
  // the program in use.
  glUniform1i(At(Uniform::uMainTex), kMainTexUnit);
  glUniform1i(At(Uniform::uEmissionMap), kEmissionMapUnit);
}

// The driver's compiler holds over ten megabytes until it is released, and is slow to start again.
Shaders::Shaders() {
  using enum Technique;
  // Built in place, because a `Program` can be neither copied nor moved.
  const auto build = [this](ShaderVariant variant) { programs.try_emplace(variant, variant); };
  for (const bool textured : {false, true}) {
    for (const Technique blended : {TOON, UNLIT, HOLOGRAM, GHOST, FLAT}) build({blended, textured});
  }
  for (const bool dissolving : {false, true}) {
    for (const Technique solid : {TOON, UNLIT, OUTLINE}) build({solid, false, dissolving, true});
  }
  build({.technique = SCENERY, .solid = true});
  build({.technique = GLYPHS, .textured = true});
  glReleaseShaderCompiler();
}

const Program& Shaders::Use(ShaderVariant variant) {
  const auto [entry, isNew] = programs.try_emplace(variant, variant);
  // Building a variant late has woken the compiler again.
  if (isNew) glReleaseShaderCompiler();
  entry->second.Use();
  return entry->second;
}

}  // namespace platform
