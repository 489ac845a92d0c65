#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"

namespace fb::bake {

struct Corner {
  Vec3 position{};
  /// Zero for a flat face.
  Vec3 normal{};
  /// An alpha below 1 glows.
  Color color;
  int bone = 0;
};

/// Seen from outside, its corners run clockwise.
struct Triangle {
  std::array<Corner, 3> corners;

  Vec3 Center() const;
  /// Points outwards and is twice as long as the triangle is large.
  Vec3 AreaNormal() const;
};

using Triangles = std::vector<Triangle>;
using Points = std::vector<Vec3>;

void ForEachCorner(auto& triangles, auto visit) {
  for (auto& triangle : triangles) {
    for (auto& corner : triangle.corners) visit(corner);
  }
}

/// Leaves out a triangle without area.
void AddTriangle(Triangles& to, const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
void AddQuad(Triangles& to, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
/// Fills a flat outline, which may be concave but must not cross itself.
void AddPolygon(Triangles& to, Points outline, const Color& color);
/// Joins two rows of equally many points. It faces the viewer when `lower` runs from his right to his left.
void AddBand(Triangles& to, const Points& lower, const Points& upper, const Color& color);
void Append(Triangles& to, const Triangles& more);

/// Faces stay outward under a mirroring matrix.
void Transform(Triangles& triangles, const Mat4& matrix);
void TurnInsideOut(Triangles& triangles);
Triangles WithBackFaces(Triangles front);
/// The point to the nearest millimetre: corners nearer than that count as one.
std::array<long, 3> Millimetres(const Vec3& p);
/// Gives corners that lie on one point a common normal.
void Smooth(Triangles& triangles);

Box BoundsOf(const Triangles& triangles);
/// Of a closed surface; negative when it is inside out.
float VolumeOf(const Triangles& triangles);

}  // namespace fb::bake
