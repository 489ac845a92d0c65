/*
 * Covers each area that has a laid floor with rows of tiles cut to its outline, over a sheet that
 * shows through the gaps as joints. Tiles are shaped in the area's own flat coordinates and become
 * world faces in AddOutline. A sloping area turns into steps, each lying level at the middle
 * height of its row. Randomness is seeded with the number of faces so far, so changing one floor
 * can alter those laid after it.
 */
#include "bake/places/floors.h"

#include <algorithm>
#include <cmath>

#include "platform/math/random.h"

namespace fb::bake {
namespace {

using Outline = std::vector<Vec2>;

/// How far below its tiles a floor is closed by a sheet in the colour of the joints.
constexpr float kJointDepth = 0.012f;

/// Keeps what lies to the right of the line from a to b.
Outline Cut(const Outline& outline, const Vec2& a, const Vec2& b) {
  // Zero on the line and growing with the distance from it, positive on the side to keep.
  const auto inside = [&](const Vec2& p) { return (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x); };
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 &p = outline[i], &q = outline[(i + 1) % outline.size()];
    if (inside(p) >= 0) kept.push_back(p);
    // Adds the crossing point where an edge changes sides: values of 3 and -1 put it 0.75 of the
    // way from p to q. A corner exactly on the line gives a product of zero and is not added
    // twice.
    if (inside(p) * inside(q) < 0) kept.push_back(Lerp(p, q, inside(p) / (inside(p) - inside(q))));
  }
  return kept;
}

class FloorLayer {
 public:
  FloorLayer(const Area& area, const Terrain& terrain, float lift, Triangles& faces)
      : area_(area),
        floor_(area.floor),
        terrain_(terrain),
        lift_(lift),
        faces_(faces),
        corners_(area.Corners()) {}

  void Lay() {
    const Vec2 half = area_.Extent() * 0.5f;
    // Rounded so that whole rows fill the area: a climb 3 long gets 5 steps of 0.6. There is at
    // least one row.
    const float rows = std::max(1.0f, std::round(2 * half.y / (Climbs() ? kTread : floor_.tile.y)));
    for (float row = 0; row < rows; ++row)
      LayRow(Lerp(-half.y, half.y, row / rows), Lerp(-half.y, half.y, (row + 1) / rows), row);
    // Steps bring a sheet of their own, each at its own height.
    if (!Climbs()) AddOutline(corners_, area_.Center().y - kJointDepth, floor_.joints);
    if (floor_.raised > 0) AddSides();
  }

 private:
  static constexpr float kTread = 0.55f;

  bool Climbs() const { return area_.from.y != area_.to.y; }

  void LayRow(float near, float far, float row) {
    const bool even = floor_.pattern == Floor::Pattern::mats;
    const float half = area_.Extent().x / 2, height = area_.FromLocal({0, (near + far) / 2}).y;
    // Begins at or beyond the left edge to stagger the joints; LayTile cuts off the overhang. Mats
    // shift by exactly half a tile in every second row. The tile's width must be above zero, or
    // the loop below would not end.
    float left = -half - floor_.tile.x * (even ? std::fmod(row, 2.0f) / 2 : random_.Float(0, 0.7f));
    while (left < half) {
      const float right = left + floor_.tile.x * (even ? 1 : random_.Float(0.7f, 1.4f));
      LayTile({left, near, right - left, far - near}, height);
      left = right;
    }
    if (Climbs()) AddStepFaces(near, far, height);
  }

  Outline TileOutline(const Rect& tile) {
    const float gap = floor_.pattern == Floor::Pattern::planks ? 0.014f : 0.03f;
    const float l = tile.x + gap, r = tile.x + tile.width - gap, n = tile.y + gap,
                f = tile.y + tile.height - gap;
    if (floor_.pattern != Floor::Pattern::slabs || Climbs()) return {{l, f}, {r, f}, {r, n}, {l, n}};
    const auto chip = [this] { return random_.Float(0.03f, 0.16f); };
    // Corners run clockwise from the far left, the order that gives the face its direction. A slab
    // loses its far left and near right corners to chips; the other two are only nudged.
    return {{l + chip(), f}, {r - chip() / 3, f}, {r, n + chip()},
            {r - chip(), n}, {l + chip() / 3, n}, {l, f - chip()}};
  }

  void LayTile(const Rect& tile, float height) {
    Outline outline = TileOutline(tile);
    // Cutting along one edge after another needs a convex area with its inside to the right of
    // each edge. A tile wholly outside comes out empty.
    for (std::size_t i = 0; i < corners_.size(); ++i)
      outline = Cut(outline, corners_[i], corners_[(i + 1) % corners_.size()]);
    const Vec2 middle = OnMap(area_.FromLocal(tile.Center()));
    // Noise varies the shade, and up to 0.12 is taken off as the distance to the ground rises from
    // -1.6 to 0.
    const float worn = 0.9f + 0.1f * Noise(middle * 0.4f) -
                       0.12f * glm::smoothstep(-1.6f, 0.0f, terrain_.DistanceToGround(middle));
    AddOutline(outline, height, Shaded(floor_.colors[random_.Int(0, std::ssize(floor_.colors))], worn));
  }

  void AddOutline(const Outline& outline, float height, const Color& color) {
    std::vector<Vec3> points;
    for (const Vec2& local : outline)
      points.push_back(AtHeight(OnMap(area_.FromLocal(local)), height + lift_));
    // Cutting may leave fewer than three points, which enclose nothing.
    if (points.size() >= 3) AddPolygon(faces_, points, color);
  }

  /// Hangs down from the edge, facing to the left of the way from a to b.
  void AddCurtain(const Vec3& a, const Vec3& b, float depth, const Color& color) {
    AddQuad(faces_, a, a - kUp * depth, b - kUp * depth, b, color);
  }

  void AddStepFaces(float near, float far, float height) {
    const float half = area_.Extent().x / 2;
    const Outline tread{{-half, far}, {half, far}, {half, near}, {-half, near}};
    AddOutline(tread, height - kJointDepth, floor_.joints);
    // The tread runs clockwise, so the curtains, facing left of their way, look outwards on all
    // four sides. They hang 0.5 down, so a higher rise between steps would leave a gap.
    for (std::size_t i = 0; i < 4; ++i) {
      AddCurtain(AtHeight(OnMap(area_.FromLocal(tread[i])), height),
                 AtHeight(OnMap(area_.FromLocal(tread[(i + 1) % 4])), height), 0.5f,
                 Shaded(floor_.colors[0], 0.72f));
    }
  }

  void AddSides() {
    for (std::size_t i = 0; i < corners_.size(); ++i) {
      // Starting 0.02 down puts the sides below the sheet of joints, which lies at 0.012.
      const Vec3 a = area_.FromLocal(corners_[i]) - kUp * 0.02f,
                 b = area_.FromLocal(corners_[(i + 1) % corners_.size()]) - kUp * 0.02f;
      AddCurtain(a, b, floor_.pattern == Floor::Pattern::planks ? 0.3f : floor_.raised + 2,
                 Lerp(floor_.joints, floor_.colors[0], 0.5f));
    }
  }

  const Area& area_;
  const Floor& floor_;
  const Terrain& terrain_;
  float lift_;
  Triangles& faces_;
  Outline corners_;
  // Must stay declared after the faces, because members are initialised in that order and the seed
  // reads them.
  RandomSource random_{faces_.size()};
};

}  // namespace

Triangles LayFloors(const Plan& plan, const Terrain& terrain) {
  Triangles faces;
  for (const Area& area : plan.areas) {
    // Where a way reaches into a yard, the yard's floor lies on top.
    if (area.floor.IsLaid()) FloorLayer(area, terrain, area.IsWay() ? -0.014f : 0, faces).Lay();
  }
  return faces;
}

bool IsUnderFloor(const Plan& plan, const Triangle& face) {
  return std::ranges::any_of(plan.areas, [&](const Area& area) {
    if (area.IsWay() || !area.floor.IsLaid() || area.floor.raised > 0) return false;
    return std::ranges::all_of(face.corners, [&](const Corner& corner) {
      const float depth = area.at.y - corner.position.y;
      // Each corner must lie deeper than the sheet and further inside the edge than it is deep: at
      // a depth of 0.5, more than 0.5 inside. One corner that fails keeps the face from counting
      // as covered by this area.
      return depth > kJointDepth + 0.001f && area.DistanceTo(OnMap(corner.position)) < -depth;
    });
  });
}

}  // namespace fb::bake
