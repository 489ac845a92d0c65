#pragma once

#include "platform/render/canvas_batch.h"
#include "platform/render/gl/gl_name.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace fb::gl {

/// Each first brings the device's copy up to date. Textures are kept there with premultiplied alpha.
void Bind(const Texture& texture, bool repeat);
void Bind(const Mesh& mesh, const Material& material);

class CanvasBuffer {
 public:
  /// Takes the frame's whole layer at once, and leaves it bound.
  void Fill(std::span<const CanvasBatch::Vertex> vertices);
  void Bind() const;

 private:
  VertexArray layout_;
  Buffer vertices_;
};

}  // namespace fb::gl
