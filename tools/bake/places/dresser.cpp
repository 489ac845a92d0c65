/*
 * Gathers the faces of all props on a terrain, with the shadows they cast and the boxes that block
 * sight. Props placed by hand go first and claim their ground, borders follow along the walls, and
 * scattered props come last because they must respect the claims. Each shape is built once and
 * copied by Stand, except for props set apart, which leave only sight boxes and a claim here.
 * Dress moves its faces out, so it serves one call.
 */
#include "bake/places/dresser.h"

#include <algorithm>
#include <cmath>

#include "bake/models/mesh_builder.h"

namespace fb::bake {
namespace {

/// Grass and fallen leaves cast no shadow.
constexpr float kLowestCaster = 0.45f;
/// Only what is as flat as a leaf lies on boards.
constexpr float kLeafHeight = 0.04f;

}  // namespace

Triangles Dresser::Dress(const std::vector<Wall>& walls) {
  for (const PlacedProp& placement : plan_.props) Place(placement);
  for (const Wall& wall : walls) {
    for (const Border& border : wall.area->borders) Line(wall, border);
  }
  for (const Scatter& scatter : plan_.scatter) Strew(scatter);
  return std::move(faces_);
}

// Shapes are known by the address of their data, which must therefore not move while the dresser
// is in use. The returned reference survives later additions, since a map leaves its entries in
// place.
const Dresser::Prop& Dresser::PropOf(const Data& shape) {
  const auto [entry, isNew] = props_.try_emplace(&shape);
  Prop& prop = entry->second;
  if (!isNew) return prop;
  prop.faces = MeshBuilder().Build(shape);
  ForEachCorner(prop.faces, [&prop](const Corner& corner) {
    prop.height = std::max(prop.height, corner.position.y);
    prop.radius = std::max(prop.radius, Length(Flat(corner.position)));
  });
  prop.pieces = PiecesOf(prop.faces);
  return prop;
}

void Dresser::Stand(const Prop& prop, const Vec3& foot, const Quat& turn, const Vec3& scale) {
  // Drawn once for the whole prop, so that its faces match.
  const float brightness = random_.Float(0.92f, 1);
  for (Triangle face : prop.faces) {
    for (Corner& corner : face.corners) {
      // Taller props darken towards the foot, by 0.16 at the bottom and not at all from 0.7 up.
      // This must read the position before it is moved into place below.
      const float nearGround =
          prop.height > kLowestCaster ? glm::smoothstep(0.7f, 0.0f, corner.position.y) : 0;
      corner.color = Shaded(corner.color, brightness - 0.16f * nearGround);
      corner.position = foot + turn * (corner.position * scale);
      corner.normal = turn * corner.normal;
    }
    if (prop.height * scale.y > kLowestCaster) shadows_.Cast(face, foot.y);
    faces_.push_back(face);
  }
  Block(prop, foot, turn, scale);
}

void Dresser::Block(const Prop& prop, const Vec3& foot, const Quat& turn, const Vec3& scale) {
  const Mat4 placement = Compose(foot, turn, scale);
  for (const Box& piece : prop.pieces) {
    const Box bounds = piece.Transformed(placement);
    if (BlocksSight(terrain_, band_, bounds))
      sight_.push_back({bounds.center, piece.size * scale, YawOf(turn)});
  }
}

// Judges each piece where it stands but stores it scaled only, without foot or turn. The name gets
// an entry even when no piece blocks sight.
void Dresser::BlockApart(const Prop& prop, const PlacedProp& placement, const Vec3& foot) {
  const Vec3 scale(placement.scale);
  const Mat4 placed = Compose(foot, placement.turn, scale);
  std::vector<SightBox>& boxes = apart_[placement.apart];
  for (const Box& piece : prop.pieces) {
    if (BlocksSight(terrain_, band_, piece.Transformed(placed)))
      boxes.push_back({piece.center * scale, piece.size * scale, 0});
  }
}

void Dresser::Place(const PlacedProp& placement) {
  const Prop& prop = PropOf(placement.prop);
  const Vec3 foot = terrain_.FootOf(placement);
  // Claimed before the branch, so props set apart also keep scattered ones away. A radius of 1 at
  // scale 2 claims 1.6.
  taken_.emplace_back(OnMap(foot), prop.radius * placement.scale * 0.8f);
  if (!placement.apart.empty()) return BlockApart(prop, placement, foot);
  Stand(prop, foot, placement.turn, Vec3(placement.scale));
}

void Dresser::Line(const Wall& wall, const Border& border) {
  // The spacing is fitted to the wall, leaning towards one piece more: a length of 10 with one
  // every 4 gives 2.7, so 3 pieces. A wide piece is then stretched to 0.83. A wall shorter than
  // 0.3 spacings gets none.
  const float length = Length(Flat(wall.to - wall.from)), count = std::round(length / border.every + 0.2f);
  for (float i = 0; i < count; ++i) {
    const Vec3 foot = Lerp(wall.from, wall.to, (i + 0.5f) / count) + wall.Outwards() * border.out;
    const Prop* prop = &PropOf(border.prop);
    if (terrain_.AreaAt(OnMap(foot), wall.area)) continue;
    // A piece that would hide too much gives way to its low variant, or to a gap if there is none.
    if (terrain_.WouldHide(foot, prop->height, 0.2f)) {
      if (border.low.IsNull()) continue;
      prop = &PropOf(border.low);
    }
    // A piece as wide as the spacing is stretched to close the row.
    const float stretch = prop->radius * 2 >= border.every ? length / count / border.every : 1;
    Stand(*prop, foot, LookRotation(wall.Outwards()), {stretch, 1, 1});
  }
}

bool Dresser::HasRoom(const Vec2& place, float radius) const {
  return std::ranges::none_of(
      taken_, [&](const auto& taken) { return Length(taken.first - place) < taken.second + radius; });
}

void Dresser::Strew(const Scatter& scatter) {
  const Prop& prop = PropOf(scatter.prop);
  const Rect& all = terrain_.bounds;
  // Density counts tries per hundred square units: 20 by 30 at density 2 makes 12 tries. A failed
  // try is not repeated, so fewer props may stand.
  for (float left = all.width * all.height * scatter.density / 100; left > 0; --left) {
    const float x = random_.Float(0, all.width), z = random_.Float(0, all.height),
                scale = random_.Float(scatter.scale.x, scatter.scale.y);
    const Vec2 place(all.x + x, all.y + z);
    const float distance = terrain_.DistanceToGround(place);
    if (distance < scatter.reach.x || distance > scatter.reach.y) continue;
    if (const Area* area = terrain_.AreaAt(place);
        area && area->floor.pattern == Floor::Pattern::planks && prop.height > kLeafHeight)
      continue;
    const Vec3 foot = AtHeight(place, std::max(terrain_.SurfaceHeight(place), plan_.waterLevel));
    // Up to 0.1 above the water still counts as afloat, and a prop stands only on the side it is
    // meant for.
    if ((foot.y < plan_.waterLevel + 0.1f) != scatter.afloat ||
        (scatter.room > 0 && !HasRoom(place, scatter.room * scale)))
      continue;
    if (terrain_.WouldHide(foot, prop.height * scale, prop.radius * scale * 0.6f)) continue;
    Stand(prop, foot, FromYaw(random_.Float(0, 360)), Vec3(scale));
    // Claimed only after every test has passed, so that rejected tries take no ground.
    if (scatter.room > 0) taken_.emplace_back(place, scatter.room * scale);
  }
}

}  // namespace fb::bake
