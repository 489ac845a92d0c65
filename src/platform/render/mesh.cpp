/*
 * Computes a mesh's bounds, empties its lists and joins boxes.
 */
#include "platform/render/mesh.h"

namespace fb {

void Mesh::RecalculateBounds() {
  // Starting at a vertex keeps the origin out of the box; a mesh without vertices gets one of no
  // size at the origin.
  Vec3 min = vertices.empty() ? kZero : vertices.front();
  Vec3 max = min;
  for (const Vec3& vertex : vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  bounds = Box::FromCorners(min, max);
}

void Mesh::Clear() {
  [](auto&... lists) { (lists.clear(), ...); }(vertices, normals, uvs, colors, joints, weights, triangles);
  MarkChanged();
}

Box Enclosing(const Box& a, const Box& b) {
  return Box::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace fb
