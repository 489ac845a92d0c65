#pragma once

#include "platform/render/gl/gl_name.h"
#include "platform/render/texture.h"

namespace fb::gl {

/// A picture to draw into.
class Target {
 public:
  Target(IVec2 size, bool smoothEdges);

  IVec2 Size() const { return size_; }
  void BeginDrawing() const;
  /// Into a rectangle of the window, with black around it.
  void Show(const Rect& place) const;
  Asset<Texture> Read() const;

 private:
  void BeginReading() const;

  IVec2 size_;
  int samples_;
  Framebuffer drawn_, resolved_;
  Renderbuffer color_, depth_, resolvedColor_;
};

}  // namespace fb::gl
