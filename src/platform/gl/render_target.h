#pragma once

#include <optional>

#include "engine/graphics/bitmap.h"
#include "platform/gl/gl_object.h"

namespace platform {

// Draws into a texture, by way of a multisampled buffer when it has more than one sample a pixel.
class RenderTarget {
 public:
  // Gives `texture` its storage. Throws `std::runtime_error` when GL cannot draw at that size.
  RenderTarget(GLuint texture, engine::PixelSize size, int samples);

  [[nodiscard]] engine::PixelSize Size() const { return size; }
  // What follows is drawn with depth and all samples.
  void BeginScene() const;
  // Brings the scene into the texture. What follows is drawn straight onto it.
  void EndScene() const;
  // Onto the window, with its bottom left at `corner`.
  void CopyToWindow(glm::ivec2 corner) const;

 private:
  void Attach(GLuint buffer, GLenum format, GLenum attachment) const;
  void CopyTo(GLuint framebuffer, glm::ivec2 corner) const;

  engine::PixelSize size;
  int samples;
  GlFramebuffer picture;
  GlRenderbuffer depth;
  std::optional<GlFramebuffer> multisampled;
  GlRenderbuffer multisampledColor;
};

// The premultiplied pixels of a texture, bottom row first.
[[nodiscard]] engine::Bitmap ReadTexture(GLuint texture, engine::PixelSize size);

}  // namespace platform
