/*
 * Shapes and colours the land around the walkable areas and lays the water over it. LandHeight is
 * the base: Land and Water sample it at the corners that VisitCells gives, and SurfaceHeight falls
 * back on it where no floor lies. Random numbers come from the grid cell alone, so faces that
 * share a corner agree on its place and height and leave no gaps.
 */
#include "bake/places/terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/math/random.h"

namespace fb::bake {
namespace {

constexpr float kCell = 1.15f;
/// Gentler land is lit as if it were level, or the bands of light would break it into shards.
constexpr float kSmoothUpTo = 0.1f;
/// The land lies this far below the floors, so that it never shows through them.
constexpr float kBedding = 0.03f;
/// The play camera's line of sight rises this much for each metre towards it.
constexpr float kSightSlope = 0.85f;

// Seeded by the cell and nothing else, so repeated calls for a cell agree.
float Hash(const Vec2& cell) {
  return RandomSource(static_cast<std::uint64_t>(std::lround(cell.x * 7919 + cell.y * 104729))).Float(0, 1);
}

// Spreads the colours evenly over 0 to 1: with three of them, a share of 0.75 lies halfway between
// the second and the third. At 1 both ends of the blend are the last colour. The list must not be
// empty.
Color Blend(const std::vector<Color>& colors, float share) {
  const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
  const auto first = static_cast<std::size_t>(place);
  return Lerp(colors[first], colors[std::min(first + 1, colors.size() - 1)],
              place - static_cast<float>(first));
}

// Stretches the middle of the noise, 0.2 to 0.8, to 0 to 1. What falls outside is clamped by Blend
// and gives patches of pure colour.
float Patches(const Vec2& place) {
  return (Noise(place * 0.22f) * 0.65f + Noise(place * 0.6f) * 0.35f - 0.2f) / 0.6f;
}

float Sunk(float height, const Hollow& hollow, const Vec2& place) {
  const Vec2 along = OnMap(hollow.to - hollow.from);
  const float share = Clamp01(glm::dot(place - OnMap(hollow.from), along) / glm::dot(along, along));
  const Vec3 bed = Lerp(hollow.from, hollow.to, share);
  // Metres past the edge of the bed, made ragged by up to 0.3 of the bank either way. With width
  // 6, bank 3 and middling noise, a place 4.5 from the line is 1.5 beyond, halfway up the bank.
  const float beyond =
      Length(place - OnMap(bed)) - hollow.width / 2 + (Noise(place * 0.3f) - 0.5f) * hollow.bank * 0.6f;
  // The minimum keeps a hollow from lifting land that already lies lower than its bed.
  return std::min(height, Lerp(bed.y, height, glm::smoothstep(0.0f, hollow.bank, beyond)));
}

// Other areas hardly pull the land towards them, so it can run wild or sink into a hollow
// underneath.
bool ShapesLand(const Area& area) {
  return area.floor.raised == 0 && area.floor.pattern != Floor::Pattern::none;
}

}  // namespace

Color Shaded(const Color& color, float brightness) {
  // Blue loses only four fifths of what red and green lose, which tints the shade: brightness 0.5
  // leaves blue at 0.6.
  return color * Color{brightness, brightness, Lerp(brightness, 1.0f, 0.2f)};
}

float Noise(const Vec2& place) {
  // The smoothed share flattens out at the cell borders, so no crease shows where two cells meet.
  const Vec2 cell = glm::floor(place), t = glm::smoothstep(Vec2(0), Vec2(1), place - cell);
  return Lerp(Lerp(Hash(cell), Hash(cell + Vec2(1, 0)), t.x),
              Lerp(Hash(cell + Vec2(0, 1)), Hash(cell + Vec2(1, 1)), t.x), t.y);
}

// The bounds enclose the corners of all areas plus a margin; VisitCells and the shadow grid both
// start from them.
Terrain::Terrain(const Plan& plan) : plan_(plan) {
  Vec2 least(1e6f), most(-1e6f);
  for (const Area& area : plan.areas) {
    for (const Vec2& corner : area.Corners()) {
      least = glm::min(least, OnMap(area.FromLocal(corner)) - kMargin);
      most = glm::max(most, OnMap(area.FromLocal(corner)) + kMargin);
    }
  }
  bounds = {least.x, least.y, most.x - least.x, most.y - least.y};
}

float Terrain::DistanceToGround(const Vec2& place) const {
  float nearest = 1e6f;
  for (const Area& area : plan_.areas) nearest = std::min(nearest, area.DistanceTo(place));
  return nearest;
}

// Where areas overlap, the first in the plan wins. `except` is compared by address, so it has to
// point into the plan's own list, as the result does.
const Area* Terrain::AreaAt(const Vec2& place, const Area* except) const {
  const auto found = std::ranges::find_if(
      plan_.areas, [&](const Area& area) { return &area != except && area.DistanceTo(place) <= 0; });
  return found == plan_.areas.end() ? nullptr : &*found;
}

float Terrain::LandHeight(const Vec2& place) const {
  float sum = 0, weights = 0, nearest = 1e6f, ceiling = 1e6f;
  for (const Area& area : plan_.areas) {
    const float distance = std::max(0.0f, area.DistanceTo(place)), floor = area.HeightAt(place);
    // Weights fall with the cube of the distance: 8000 on the area itself, 0.86 at 1 m. Land
    // between two floors thus slopes from one to the other, and the 0.05 avoids a division by
    // zero.
    const float weight =
        (ShapesLand(area) ? 1 : 0.02f) / ((distance + 0.05f) * (distance + 0.05f) * (distance + 0.05f));
    // A land face can reach from outside an area to under its floor, so its corners within a cell
    // of a shaping floor may not rise above it either. Beneath the other areas the limit holds
    // only directly below.
    if (distance < kCell && (ShapesLand(area) || distance == 0))
      ceiling = std::min(ceiling, floor - area.floor.raised);
    sum += (floor - area.floor.raised) * weight;
    weights += weight;
    if (ShapesLand(area)) nearest = std::min(nearest, distance);
  }
  // Land is tame up to one cell from the floors that shape it and fully wild from 6 m on.
  const float wild = glm::smoothstep(kCell, 6.0f, nearest), level = sum / weights;
  float height = level + wild * (plan_.rise + plan_.rough * (Noise(place * 0.35f) * 2 - 1));
  for (const Hollow& hollow : plan_.hollows) height = Sunk(height, hollow, place);
  // Hollows fade out near those floors as well, between 0.8 and 2.3 m, so they do not undercut
  // them. The ceiling comes after every other change of height, or one of them could push the land
  // through a floor.
  return std::min(Lerp(level, height, glm::smoothstep(kCell * 0.7f, kCell * 2, nearest)), ceiling) - kBedding;
}

float Terrain::SurfaceHeight(const Vec2& place) const {
  const Area* area = AreaAt(place);
  return area && area->floor.pattern != Floor::Pattern::none ? area->HeightAt(place) : LandHeight(place);
}

Vec3 Terrain::FootOf(const PlacedProp& placed) const {
  if (placed.at.size() < 2) placed.prop.Fail("a prop needs `at`");
  // Front and back are x and z in both forms of `at`; the middle value, if given, is the height.
  const Vec2 place(placed.at.front(), placed.at.back());
  return AtHeight(place, placed.at.size() == 3 ? placed.at[1] : SurfaceHeight(place));
}

// Samples the ground behind the prop, towards +Z, in three lines: along both its sides and its
// middle. On level ground a prop 3 m high still hides a place 1.5 m past its edge, where the limit
// is 1.3 + 1.5 * 0.85 = 2.575, but none at 2 m, where it is 3.
bool Terrain::WouldHide(const Vec3& foot, float height, float radius) const {
  for (float north = 0; north < 14; north += 0.5f) {
    for (const float side : {-radius, 0.0f, radius}) {
      const Vec2 place = OnMap(foot) + Vec2(side, north + radius);
      const Area* area = AreaAt(place);
      if (area && foot.y + height > area->HeightAt(place) + 1.3f + north * kSightSlope) return true;
    }
  }
  return false;
}

// Lays colours over each other, so the order counts: areas over land, then the shore, then cliffs
// over both, and the shading last.
Color Terrain::LandColor(const Vec3& point, float steepness) const {
  const Vec2 place = OnMap(point);
  Color color = Blend(plan_.land, Patches(place));
  for (const Area& area : plan_.areas) {
    if (!ShapesLand(area)) continue;
    // Under a laid floor the joint colour stays full to 0.2 m past the edge and is gone at 1.2 m.
    // Around soil the noise moves the middle of the fade between 0.3 m outside and 1.3 m inside.
    const float fringe = area.floor.IsLaid() ? -0.7f : 0.5f + (Noise(place * 0.8f) - 0.5f) * 1.6f;
    const Color floor =
        area.floor.IsLaid() ? area.floor.joints : Blend(area.floor.colors, Patches(place + 40.0f));
    color = Lerp(floor, color, glm::smoothstep(-0.5f, 0.5f, area.DistanceTo(place) + fringe));
  }
  // The edges are given high to low, so the share grows downwards: none from 0.55 m above the
  // water, all at 0.15 m and below.
  color = Lerp(color, plan_.shore, glm::smoothstep(0.55f, 0.15f, point.y - plan_.waterLevel));
  color = Lerp(color, plan_.cliff, glm::smoothstep(0.14f, 0.3f, steepness));
  const float edge = DistanceToGround(place);
  // Darkens a band that is strongest 0.4 m outside the walkable ground, and the far land from 2 m
  // outwards.
  return Shaded(color, 1 - 0.14f * glm::smoothstep(1.4f, 0.0f, std::abs(edge - 0.4f)) -
                           0.12f * glm::smoothstep(2.0f, 9.0f, edge));
}

/// Gives each cell's corners, nudged off the grid, clockwise seen from above.
template <class Visit>
void Terrain::VisitCells(float size, Visit visit) const {
  const auto corner = [&](float x, float z) {
    // Nudges stay within a quarter of a cell, so neighbouring corners cannot swap places and fold
    // a cell over. The shift by 99 gives the second axis a number of its own.
    const Vec2 cell(x, z), nudge(Hash(cell) - 0.5f, Hash(cell + 99.0f) - 0.5f);
    return Vec2(bounds.x, bounds.y) + (cell + nudge * 0.5f) * size;
  };
  for (float z = 0; z * size < bounds.height; ++z) {
    for (float x = 0; x * size < bounds.width; ++x) {
      if (DistanceToGround(corner(x, z)) > kMargin) continue;
      visit(std::array{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)});
    }
  }
}

Triangles Terrain::Land() const {
  Triangles faces;
  const auto addFace = [&](const std::array<Vec3, 3>& corners) {
    // Only a face that is wholly under water is dropped; one that reaches out of it makes the
    // shoreline.
    if (std::ranges::all_of(corners, [this](const Vec3& p) { return p.y < plan_.waterLevel; })) return;
    const float steepness = 1 - Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])).y;
    // Varies brightness a little from face to face; what exceeds 1 is capped, so more than half of
    // them keep their full colour.
    const float facet = 0.975f + 0.04f * Hash(OnMap(corners[0] + corners[1]));
    Triangle& face = faces.emplace_back();
    for (int i = 0; i < 3; ++i)
      face.corners[i] = {corners[i], kUp, Shaded(LandColor(corners[i], steepness), std::min(facet, 1.0f))};
    // The limit of 0.1 is a slope of about 26 degrees.
    if (steepness > kSmoothUpTo) {
      for (Corner& corner : face.corners) corner.normal = kZero;
    }
  };
  VisitCells(kCell * plan_.grain, [&](const std::array<Vec2, 4>& cell) {
    std::array<Vec3, 4> p;
    for (int i = 0; i < 4; ++i) p[i] = AtHeight(cell[i], LandHeight(cell[i]));
    addFace({p[0], p[1], p[2]});
    addFace({p[0], p[2], p[3]});
  });
  return faces;
}

Triangles Terrain::Water() const {
  Triangles faces;
  VisitCells(kCell, [&](const std::array<Vec2, 4>& cell) {
    std::array<Corner, 4> p;
    float deepest = -1;
    for (int i = 0; i < 4; ++i) {
      const float depth = plan_.waterLevel - LandHeight(cell[i]);
      deepest = std::max(deepest, depth);
      p[i] = {AtHeight(cell[i], plan_.waterLevel), kUp, Lerp(plan_.water[0], plan_.water[1], depth / 1.2f)};
    }
    // One corner at or under the level is enough to keep the cell, so the sheet runs on into the
    // bank and leaves no gap at the shore.
    if (deepest < 0) return;
    faces.push_back({{p[0], p[1], p[2]}});
    faces.push_back({{p[0], p[2], p[3]}});
  });
  return faces;
}

}  // namespace fb::bake
