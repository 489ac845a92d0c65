#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

namespace fb {

/// Triangles that face whoever sees their corners go clockwise. Every list but `vertices` and `triangles` may
/// be empty; otherwise it has an entry for each vertex.
struct Mesh {
  /// To be called after changing the lists of a mesh that may have been drawn.
  void MarkChanged() { ++version; }
  void RecalculateBounds();
  void Clear();

  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  /// In a lit material an alpha below 1 makes the colour glow.
  std::vector<Color> colors;
  std::vector<std::array<std::uint8_t, 4>> joints;
  std::vector<Vec4> weights;
  std::vector<int> triangles;
  Box bounds;

  unsigned version = 1;
  mutable std::unique_ptr<DeviceCopy> deviceCopy;
};

Box Enclosing(const Box& a, const Box& b);

}  // namespace fb
