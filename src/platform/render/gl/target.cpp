/*
 * Keeps an off-screen picture to draw into, with four samples a pixel if smooth edges are wanted,
 * and hands it on either to the window or as a texture. Both ways out start with BeginReading,
 * which merges the samples into a second framebuffer when there are any and leaves the readable
 * one bound.
 */
#include "platform/render/gl/target.h"

#include <algorithm>

namespace fb::gl {
namespace {

void Attach(GLenum attachment, GLuint buffer, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // Zero samples gives ordinary storage, so one call serves both kinds.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Target::Target(IVec2 size, bool smoothEdges) : size_(size), samples_(smoothEdges ? 4 : 0) {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, size, samples_);
  Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8, size, samples_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("The graphics driver cannot draw a picture this large; try a smaller --size.");
  if (!smoothEdges) return;
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  Attach(GL_COLOR_ATTACHMENT0, resolvedColor_, GL_RGBA8, size, 0);
}

void Target::BeginDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size_.x, size_.y);
}

void Target::BeginReading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
  if (samples_ == 0) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // GLES resolves samples only between equal rectangles, so Show needs a second blit to scale.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

void Target::Show(const Rect& place) const {
  // Must come first, since resolving changes the draw framebuffer too.
  BeginReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const IVec2 corner{place.x, place.y}, size{place.width, place.height};
  glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                    GL_COLOR_BUFFER_BIT, size == size_ ? GL_NEAREST : GL_LINEAR);
}

Asset<Texture> Target::Read() const {
  BeginReading();
  const int pitch = size_.x * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL returns the bottom row first. With five rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
  for (int row = 0; row < size_.y / 2; ++row)
    std::swap_ranges(pixels.begin() + row * pitch, pixels.begin() + (row + 1) * pitch,
                     pixels.end() - (row + 1) * pitch);
  return std::make_shared<Texture>("screenshot", size_, std::move(pixels));
}

}  // namespace fb::gl
