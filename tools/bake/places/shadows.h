#pragma once

#include "bake/places/terrain.h"

namespace fb::bake {

/// The shadows of all props as one flat shape with crisp edges, the way a print has them.
class Shadows {
 public:
  Shadows(const Plan& plan, const Terrain& terrain);

  /// Onto level ground at that height.
  void Cast(const Triangle& face, float groundHeight);
  Triangles Outline() const;

 private:
  /// 0 to 1, at a corner of the coarser grid on which the outline is traced.
  float Coverage(IVec2 node) const;
  Vec3 PointAt(const Vec2& node) const;
  void TraceCell(IVec2 node, Triangles& faces) const;
  bool IsFull(IVec2 node) const;

  const Plan& plan_;
  const Terrain& terrain_;
  /// Metres from one dot to the next.
  float dot_;
  Vec2 origin_;
  IVec2 size_;
  std::vector<bool> dark_;
};

}  // namespace fb::bake
