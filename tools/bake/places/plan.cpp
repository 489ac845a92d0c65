/*
 * Names the fields of a place plan for its description and does the geometry of areas. ToLocal and
 * FromLocal convert between the map and an area's own axes: on a way y runs along it and x across,
 * in a yard they keep the directions of the map. DistanceTo and Corners each work out the same
 * outline in those axes, so a change of shape has to be made in both.
 */
#include "bake/places/plan.h"

#include <cmath>

namespace fb::bake {

void Floor::Describe(Description& d) {
  d.Field("pattern", pattern);
  d.Field("colors", colors);
  d.Field("joints", joints);
  d.Field("tile", tile);
  d.Field("raised", raised);
}

void Border::Describe(Description& d) {
  d.Field("prop", prop);
  d.Field("low", low);
  d.Field("every", every);
  d.Field("out", out);
}

void Area::Describe(Description& d) {
  d.Field("at", at);
  d.Field("size", size);
  d.Field("round", round);
  d.Field("from", from);
  d.Field("to", to);
  d.Field("width", width);
  d.Field("floor", floor);
  d.Field("borders", borders);
}

void Hollow::Describe(Description& d) {
  d.Field("from", from);
  d.Field("to", to);
  d.Field("width", width);
  d.Field("bank", bank);
}

void Scatter::Describe(Description& d) {
  d.Field("prop", prop);
  d.Field("density", density);
  d.Field("reach", reach);
  d.Field("scale", scale);
  d.Field("room", room);
  d.Field("afloat", afloat);
}

void PlacedProp::Describe(Description& d) {
  d.Field("prop", prop);
  d.Field("at", at);
  d.Field("turn", turn);
  d.Field("scale", scale);
  d.Field("solid", solid);
  d.Field("carries", carries);
  d.Field("apart", apart);
}

void Plan::Describe(Description& d) {
  d.Field("land", land);
  d.Field("cliff", cliff);
  d.Field("shore", shore);
  d.Field("rise", rise);
  d.Field("rough", rough);
  d.Field("waterLevel", waterLevel);
  d.Field("water", water);
  d.Field("sunTurn", sunTurn);
  d.Field("patch", patch);
  d.Field("grain", grain);
  d.Field("areas", areas);
  d.Field("hollows", hollows);
  d.Field("props", props);
  d.Field("scatter", scatter);
}

// A way from [0, 0] to [10, 0] has its centre at [5, 0], so the place [5, 2] becomes local (-2,
// 0). FromLocal undoes exactly this and has to change with it.
Vec2 Area::ToLocal(const Vec2& place) const {
  const Vec2 offset = place - OnMap(Center());
  if (!IsWay()) return offset;
  const Vec2 along = Normalized(OnMap(to - from));
  return {offset.x * along.y - offset.y * along.x, glm::dot(offset, along)};
}

Vec3 Area::FromLocal(const Vec2& local) const {
  if (!IsWay()) return at + AtHeight(local, 0);
  const Vec2 along = Normalized(OnMap(to - from));
  const Vec2 place = OnMap(Center()) + along * local.y + Vec2(along.y, -along.x) * local.x;
  // Local y is 0 at the centre, hence the 0.5: on a way 10 long that climbs from 0 to 2, y = 2.5
  // gives the share 0.75 and the height 1.5.
  return AtHeight(place, Lerp(from.y, to.y, local.y / Extent().y + 0.5f));
}

float Area::DistanceTo(const Vec2& place) const {
  const Vec2 beyond = glm::abs(ToLocal(place)) - Extent() * 0.5f;
  const float toBox = Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
  // The second term measures from the line that cuts off the corner. In a 4 by 4 yard with `round`
  // 1, the corner of the full square gets 1 / 1.41 = 0.71 and lies outside. With `round` 0 this
  // term never exceeds the first.
  return std::max(toBox, (beyond.x + beyond.y + round) / std::sqrt(2.0f));
}

std::vector<Vec2> Area::Corners() const {
  const float x = Extent().x / 2, z = Extent().y / 2;
  if (round == 0) return {{-x, z}, {x, z}, {x, -z}, {-x, -z}};
  // Each corner becomes two points, `round` away from it along either side.
  return {{round - x, z},  {x - round, z},  {x, z - round},  {x, round - z},
          {x - round, -z}, {round - x, -z}, {-x, round - z}, {-x, z - round}};
}

}  // namespace fb::bake
