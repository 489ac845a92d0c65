/*
 * Projects faces along the sunlight onto a fine grid of dots, then traces the dark region as flat
 * polygons laid just above the ground. All calls of Cast have to come before Outline, which reads
 * the dots as they stand. The outline is traced on coarser nodes, one for every four dots, where
 * Coverage says how dark the surroundings are. Cells that are dark at all corners merge into
 * strips, and the others are cut along the edge of the shadow.
 */
#include "bake/places/shadows.h"

#include <algorithm>

namespace fb::bake {
namespace {

constexpr float kDot = 0.08f;
constexpr int kDotsANode = 4;
constexpr int kLongestRun = 4;
constexpr float kReach = 7;
// This order makes the polygons face up; Outline ends by dropping those that do not.
constexpr IVec2 kClockwise[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The sign tells on which side of the line from a to b the point p lies.
float Side(const Vec2& a, const Vec2& b, const Vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// Members are built in the order of their declaration: the size needs `dot_`, and the dots need
// the size. Plan and terrain are kept by reference and must outlive this object.
Shadows::Shadows(const Plan& plan, const Terrain& terrain)
    : plan_(plan),
      terrain_(terrain),
      dot_(kDot * plan.grain),
      origin_(terrain.bounds.x, terrain.bounds.y),
      size_(Vec2(terrain.bounds.width, terrain.bounds.height) / dot_),
      dark_(static_cast<std::size_t>(size_.x * size_.y)) {}

void Shadows::Cast(const Triangle& face, float groundHeight) {
  const Vec3 light = plan_.sunTurn * kForward;
  std::array<Vec2, 3> p;
  for (int i = 0; i < 3; ++i) {
    // Slides each corner down the light to the ground: with light (0, -0.8, 0.6), a corner 2 m up
    // moves 2.5 times the light and lands 1.5 m further along Z. A corner below the ground stays
    // where it is on the map. The light has to point downwards.
    p[i] = (OnMap(face.corners[i].position +
                  light * (std::max(0.0f, face.corners[i].position.y - groundHeight) / -light.y)) -
            origin_) /
           dot_;
  }
  const IVec2 least = glm::max(IVec2(glm::min(p[0], glm::min(p[1], p[2]))), 0);
  const IVec2 most = glm::min(IVec2(glm::max(p[0], glm::max(p[1], p[2]))), size_ - 1);
  for (int y = least.y; y <= most.y; ++y) {
    for (int x = least.x; x <= most.x; ++x) {
      const Vec2 dot(x, y);
      const auto [low, high] =
          std::minmax({Side(p[0], p[1], dot), Side(p[1], p[2], dot), Side(p[2], p[0], dot)});
      // Either winding counts. A face that the light meets edge on has no area here and darkens
      // nothing.
      if (low > 0 || high < 0) dark_[y * size_.x + x] = true;
    }
  }
}

// Counts the 5 by 5 dots around the node and subtracts a threshold, so above 0 means in shadow: 11
// dark dots give 0.02, 10 give -0.02, and exactly 0 cannot occur. Indices are not checked; Outline
// keeps its nodes far enough from the border.
float Shadows::Coverage(IVec2 node) const {
  int count = 0;
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x)
      count += dark_[(node.y * kDotsANode + y) * size_.x + node.x * kDotsANode + x];
  }
  return static_cast<float>(count) / 25 - 0.42f;
}

Vec3 Shadows::PointAt(const Vec2& node) const {
  const Vec2 place = origin_ + node * (dot_ * kDotsANode);
  const Area* area = terrain_.AreaAt(place);
  // On level floors a hair's breadth will do; elsewhere the ground may bulge between the nodes and
  // needs more clearance.
  const float lift = area && area->from.y == area->to.y ? 0.015f : 0.1f;
  return AtHeight(place, std::max(terrain_.SurfaceHeight(place), plan_.waterLevel) + lift);
}

bool Shadows::IsFull(IVec2 node) const {
  return std::ranges::all_of(kClockwise, [&](IVec2 corner) { return Coverage(node + corner) > 0; });
}

void Shadows::TraceCell(IVec2 node, Triangles& faces) const {
  std::vector<Vec3> outline;
  for (int i = 0; i < 4; ++i) {
    const IVec2 a = node + kClockwise[i], b = node + kClockwise[(i + 1) % 4];
    const float here = Coverage(a), next = Coverage(b);
    if (here > 0) outline.push_back(PointAt(a));
    // The edge crosses where coverage would reach 0: from 0.18 to -0.22 that is 0.45 of the way.
    // The neighbouring cell finds the same point, so the outlines meet.
    if (here * next < 0) outline.push_back(PointAt(Lerp(Vec2(a), Vec2(b), here / (here - next))));
  }
  if (outline.size() >= 3) AddPolygon(faces, outline, kWhite);
}

Triangles Shadows::Outline() const {
  Triangles faces;
  // Leaves room at the far border for the longest run and the dots around its last corners.
  const IVec2 nodes = size_ / kDotsANode - kLongestRun - 2;
  for (IVec2 node(1); node.y < nodes.y; ++node.y) {
    for (node.x = 1; node.x < nodes.x; ++node.x) {
      if (terrain_.DistanceToGround(origin_ + Vec2(node * kDotsANode) * dot_) > kReach) continue;
      int run = 0;
      while (run < kLongestRun && IsFull(node + IVec2(run, 0))) ++run;
      if (run == 0) {
        TraceCell(node, faces);
        continue;
      }
      Points strip(4);
      for (int i = 0; i < 4; ++i) strip[i] = PointAt(node + kClockwise[i] * IVec2(run, 1));
      AddPolygon(faces, strip, kWhite);
      // The loop adds the last step itself: a run of 3 from x = 5 goes on at 8.
      node.x += run - 1;
    }
  }
  // A face that hangs over the edge of a raised floor would stand upright.
  std::erase_if(faces, [](const Triangle& f) { return Normalized(f.AreaNormal()).y < 0.6f; });
  return faces;
}

}  // namespace fb::bake
