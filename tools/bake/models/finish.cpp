/*
 * Reshapes and recolours the triangles of one copy in place, in a fixed order: corners move first,
 * then colours are laid over one another, then comes smoothing, and faces are dropped last.
 * Heights and face directions are measured from the corners as they stand at that moment, so the
 * steps can't be swapped freely. Random numbers come from the caller's source, so the order of the
 * draws is part of the result.
 */
#include "bake/models/finish.h"

#include <cmath>

#include "bake/models/copies.h"

namespace fb::bake {
namespace {

/// The normal's height from which a face counts as looking up or down.
constexpr float kLevel = 0.6f;

void Brighten(Corner& corner, float factor) {
  Color& c = corner.color;
  c = {Clamp01(c.r * factor), Clamp01(c.g * factor), Clamp01(c.b * factor), c.a};
}

void Tint(Corner& corner, const Color& color, float share) {
  corner.color = Lerp(corner.color, color.WithAlpha(corner.color.a), share);
}

/// Corners on one point move alike, so the surface stays closed.
void Roughen(Triangles& triangles, const Vec3& reach, int seed) {
  ForEachCorner(triangles, [&](Corner& corner) {
    // Cells are 0.005 wide. The shift keeps round coordinates off a cell's border: 0.0025 gives
    // 0.637 instead of 0.5, where a rounding error could part two touching corners.
    const Vec3 cell = glm::round(corner.position * 200.f + 0.137f);
    RandomSource random(seed + std::lround(cell.x) * 73856093 + std::lround(cell.y) * 19349663 +
                        std::lround(cell.z) * 83492791);
    corner.position += RandomOffset(reach, random);
  });
}

/// Also gives each corner's height in the whole, from 0 to 1.
void ForEachHeight(Triangles& triangles, auto visit) {
  const Box bounds = BoundsOf(triangles);
  ForEachCorner(triangles, [&](Corner& corner) {
    visit(corner, Clamp01((corner.position.y - bounds.Min().y) / bounds.size.y));
  });
}

float Upness(const Triangle& triangle) { return Normalized(triangle.AreaNormal()).y; }

void PaintTops(Triangles& triangles, const Color& color) {
  for (Triangle& triangle : triangles) {
    if (Upness(triangle) < kLevel) continue;
    for (Corner& corner : triangle.corners) Tint(corner, color, 1);
  }
}

void Mottle(Triangles& triangles, float amount, RandomSource& random) {
  for (Triangle& triangle : triangles) {
    const float factor = 1 + random.Float(-amount, amount);
    for (Corner& corner : triangle.corners) Brighten(corner, factor);
  }
}

void Paint(Triangles& triangles, Fields& node, RandomSource& random) {
  if (const Data* top = node.Find("top")) PaintTops(triangles, ReadAs<Color>(*top));
  if (const Data* fade = node.Find("fade"))
    ForEachHeight(triangles, [to = ReadAs<Color>(*fade)](Corner& corner, float t) { Tint(corner, to, t); });
  // A shade of 0.4 leaves 0.6 of the brightness at the bottom, 0.8 halfway up and all of it at the
  // top.
  if (const float shade = node.Get("shade", 0.f))
    ForEachHeight(triangles, [&](Corner& corner, float t) { Brighten(corner, 1 - shade * (1 - t)); });
  // The draw happens even without `vary`, so adding it doesn't change what `mottle` draws. One
  // factor serves the whole copy.
  if (const float change = node.Get("vary", 0.f) * random.Float(-1, 1))
    ForEachCorner(triangles, [&](Corner& corner) { Brighten(corner, 1 + change); });
  if (const float amount = node.Get("mottle", 0.f)) Mottle(triangles, amount, random);
}

}  // namespace

void Finish(Triangles& triangles, Fields& node, RandomSource& random) {
  if (const Data* rough = node.Find("rough"))
    Roughen(triangles, ReadAs<Vec3>(*rough), random.Int(0, 1 << 30));
  Paint(triangles, node, random);
  if (node.Get("smooth", false)) Smooth(triangles);
  // Comes last, so that faces looking down still count in the heights and the smoothing.
  if (node.Get("open", false))
    std::erase_if(triangles, [](const Triangle& t) { return Upness(t) < -kLevel; });
}

}  // namespace fb::bake
