/*
 * Draws a scene into a texture that the caller owns, through multisampled buffers when more than
 * one sample is asked for and supported. A frame runs from `BeginScene` to `EndScene`, which
 * resolves the samples into the texture; only then do `CopyToWindow` and `ReadTexture` find the
 * finished picture.
 */
#include "platform/gl/render_target.h"

#include <fmt/core.h>

#include <stdexcept>

namespace platform {
namespace {

using engine::PixelSize;

int SupportedSamples(int wanted) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // A wish for 0 or 1 means plain drawing; a wish for 8 where GL offers 4 gives 4.
  return wanted > 1 ? std::min(wanted, most) : 0;
}

void BindWithTexture(GLuint framebuffer, GLuint texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

RenderTarget::RenderTarget(GLuint texture, PixelSize size, int samples)
    : size(size), samples(SupportedSamples(samples)) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  BindWithTexture(picture, texture);
  if (this->samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.emplace());
    Attach(multisampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  // Goes to the framebuffer bound last, the multisampled one if there is one, since that is where
  // the scene is drawn. The check below looks at the same one.
  Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{} pixels", size.width, size.height));
  }
}

void RenderTarget::BeginScene() const {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? *multisampled : picture);
  glViewport(0, 0, size.width, size.height);
}

void RenderTarget::EndScene() const {
  if (!multisampled) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, *multisampled);
  // GL resolves samples only between equal rectangles, so the picture cannot be moved in this
  // step.
  CopyTo(picture, {0, 0});
  glBindFramebuffer(GL_FRAMEBUFFER, picture);
}

void RenderTarget::CopyToWindow(glm::ivec2 corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
  CopyTo(0, corner);
}

void RenderTarget::Attach(GLuint buffer, GLenum format, GLenum attachment) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // With 0 samples this gives ordinary storage, so one call serves both cases.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.width, size.height, corner.x, corner.y, corner.x + size.width, corner.y + size.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

engine::Bitmap ReadTexture(GLuint texture, PixelSize size) {
  // Deleted on return, which leaves the window's framebuffer bound and not the one from before the
  // call.
  const GlFramebuffer framebuffer;
  BindWithTexture(framebuffer, texture);
  engine::Bitmap bitmap{size, std::vector<engine::Rgba>(static_cast<std::size_t>(size.width) * size.height)};
  // GL starts with the bottom row. Rows of four-byte pixels need no padding under its default
  // alignment.
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace platform
