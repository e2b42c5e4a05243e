/*
 * Ties the life of a GL object to a C++ value, generating its name on construction and deleting it
 * on destruction, so the context must be current at both. It can be moved but not copied, which
 * keeps one owner for each name.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace platform {

// Owns one GL object. It must go before the context does.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  // The source is left with 0, a name that GL's delete calls ignore.
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    // The old object goes to `other` and is deleted along with it.
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetGlOption(GLenum option, bool isOn) { isOn ? glEnable(option) : glDisable(option); }

}  // namespace platform
