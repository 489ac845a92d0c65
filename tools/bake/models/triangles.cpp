/*
 * Builds, reshapes and measures lists of coloured triangles; polygons, quads and bands all end in
 * AddTriangle. New corners have no normal until Smooth gives them one, and the order of the
 * corners alone decides which side is outside. Whatever mirrors or flips faces must therefore swap
 * two corners.
 */
#include "bake/models/triangles.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <map>
#include <utility>

namespace fb::bake {
namespace {

constexpr float kLeastArea = 1e-7f;

// The cross products of neighbouring corners add up to twice the area along the normal, wherever
// the outline lies and even where it is concave.
Vec3 OutlineNormal(const Points& outline) {
  Vec3 sum{};
  for (std::size_t i = 0; i < outline.size(); ++i)
    sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return sum;
}

// The corner after `first` can be cut off when it turns the same way as the whole outline and no
// other corner lies strictly inside the triangle.
bool IsEar(const Points& outline, std::size_t first, const Vec3& normal) {
  const std::size_t count = outline.size();
  const Vec3 a = outline[first], b = outline[(first + 1) % count], c = outline[(first + 2) % count];
  const auto turns = [&](const Vec3& from, const Vec3& via, const Vec3& to) {
    return Dot(Cross(via - from, to - from), normal) > 0;
  };
  const auto inside = [&](const Vec3& p) { return turns(a, b, p) && turns(b, c, p) && turns(c, a, p); };
  for (std::size_t i = 3; i < count; ++i) {
    if (inside(outline[(first + i) % count])) return false;
  }
  return turns(a, b, c);
}

}  // namespace

std::array<long, 3> Millimetres(const Vec3& p) {
  return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
}

Vec3 Triangle::Center() const {
  return (corners[0].position + corners[1].position + corners[2].position) / 3.f;
}

Vec3 Triangle::AreaNormal() const {
  return Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

void AddTriangle(Triangles& to, const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
  const Triangle triangle{{Corner{a, {}, color}, Corner{b, {}, color}, Corner{c, {}, color}}};
  if (Length(triangle.AreaNormal()) > kLeastArea) to.push_back(triangle);
}

void AddQuad(Triangles& to, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
  AddTriangle(to, a, b, c, color);
  AddTriangle(to, a, c, d, color);
}

// Clips ears: it rotates the outline until an ear stands in front, adds it and removes its middle
// corner, so a square takes two rounds. When no ear is found, the last start is cut anyway, which
// keeps the loop finite.
void AddPolygon(Triangles& to, Points outline, const Color& color) {
  const Vec3 normal = OutlineNormal(outline);
  while (outline.size() >= 3) {
    std::size_t first = 0;
    while (first < outline.size() - 1 && !IsEar(outline, first, normal)) ++first;
    std::rotate(outline.begin(), outline.begin() + first, outline.end());
    AddTriangle(to, outline[0], outline[1], outline[2], color);
    outline.erase(outline.begin() + 1);
  }
}

void AddBand(Triangles& to, const Points& lower, const Points& upper, const Color& color) {
  for (std::size_t i = 1; i < lower.size(); ++i)
    AddQuad(to, lower[i - 1], lower[i], upper[i], upper[i - 1], color);
}

void Append(Triangles& to, const Triangles& more) { to.insert(to.end(), more.begin(), more.end()); }

void Transform(Triangles& triangles, const Mat4& matrix) {
  // Under uneven scaling only the inverse transpose keeps normals at right angles to their faces.
  // The matrix must not flatten space, as it would have no inverse.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  ForEachCorner(triangles, [&](Corner& corner) {
    corner.position = matrix * Vec4(corner.position, 1);
    corner.normal = Normalized(forNormals * corner.normal);
  });
  if (glm::determinant(matrix) < 0) TurnInsideOut(triangles);
}

void TurnInsideOut(Triangles& triangles) {
  for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

Triangles WithBackFaces(Triangles front) {
  Triangles back = front;
  TurnInsideOut(back);
  // Sides that shared their corners would have no outward direction for an outline to grow in.
  Smooth(back);
  // Moves the corner out along its smoothed normal and clears that normal in the same step, so the
  // back faces end up flat.
  ForEachCorner(back,
                [](Corner& corner) { corner.position += std::exchange(corner.normal, kZero) * 0.002f; });
  Append(front, back);
  return front;
}

// Sums unit normals, so a large face weighs no more than a small one. The second pass must wait
// until the sums are complete.
void Smooth(Triangles& triangles) {
  std::map<std::array<long, 3>, Vec3> sums;
  for (const Triangle& triangle : triangles) {
    for (const Corner& corner : triangle.corners)
      sums[Millimetres(corner.position)] += Normalized(triangle.AreaNormal());
  }
  ForEachCorner(triangles,
                [&](Corner& corner) { corner.normal = Normalized(sums[Millimetres(corner.position)]); });
}

Box BoundsOf(const Triangles& triangles) {
  if (triangles.empty()) return {};
  Vec3 min = triangles[0].corners[0].position, max = min;
  ForEachCorner(triangles, [&](const Corner& corner) {
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  });
  return Box::FromCorners(min, max);
}

float VolumeOf(const Triangles& triangles) {
  float sum = 0;
  // Each term is six times the signed volume between the face and the origin; what lies outside
  // the surface cancels out.
  for (const Triangle& triangle : triangles) sum += Dot(triangle.corners[0].position, triangle.AreaNormal());
  return sum / 6;
}

}  // namespace fb::bake
