/*
 * Finds where the walkable areas end and describes a place's colliders as data. FindWalls goes
 * round the corners of the areas and lets FindAlong keep the stretches with no neighbour;
 * BuildColliders then turns floors, those walls, solid props and sight boxes into boxes through
 * AddBox. Walls point into the plan's areas, so the plan has to outlive them.
 */
#include "bake/places/walls.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace fb::bake {
namespace {

constexpr int kGroundLayer = 10, kWallLayer = 11, kSightLayer = 12;
constexpr float kThickness = 0.5f, kWallHeight = 8;

// Walks the edge in steps of at most 0.1 and asks, a little outside the middle of a step, whether
// another area lies there. An edge 2.05 long gets 21 steps; if a neighbour covers steps 5 to 9,
// two walls result, from steps 0 to 4 and 10 to 20.
void FindAlong(const Wall& edge, const Terrain& terrain, std::vector<Wall>& walls) {
  const float steps = std::ceil(Distance(edge.from, edge.to) / 0.1f);
  // Starting as open lets a closed first step begin a wall.
  bool open = true;
  for (float step = 0; step < steps; ++step) {
    const Vec3 outside = Lerp(edge.from, edge.to, (step + 0.5f) / steps) + edge.Outwards() * 0.15f;
    const bool wasOpen = std::exchange(open, terrain.AreaAt(OnMap(outside), edge.area) != nullptr);
    if (open) continue;
    if (wasOpen) walls.push_back({edge.area, Lerp(edge.from, edge.to, step / steps), {}});
    walls.back().to = Lerp(edge.from, edge.to, (step + 1) / steps);
  }
}

std::string List(const Vec3& v) { return fmt::format("[{:.4f},{:.4f},{:.4f}]", v.x, v.y, v.z); }

void AddBox(Data& objects, const char* kind, int layer, const Vec3& center, const Vec3& euler,
            const Vec3& size, bool queryOnly = false) {
  // The number counts all objects so far, so keys stay distinct while nothing is removed: two
  // floors and a wall become Floor0, Floor1 and Wall2.
  objects.Set(
      fmt::format("{}{}", kind, objects.Items().size()),
      Data::FromJson(
          fmt::format(R"({{"layer":{},"at":{},"turn":{},"BoxCollider":{{"size":{},"queryOnly":{}}}}})", layer,
                      List(center), List(euler), List(size), queryOnly),
          kind));
}

void AddFloor(Data& objects, const Area& area) {
  const float climb = area.to.y - area.from.y, run = area.Extent().y;
  const Vec3 euler(-Degrees(std::atan2(climb, run)), YawOf(area.Heading()), 0);
  // A level floor reaches under its walls; a ramp ends exactly where the next floor begins.
  const Vec3 size(area.Extent().x + 2 * kThickness, 1,
                  std::hypot(run, climb) + (climb == 0 ? kThickness : 0));
  // The box is 1 thick and sinks by half of that along its own tilted up, so its top face is the
  // walking surface.
  AddBox(objects, "Floor", kGroundLayer, area.Center() - FromEuler(euler) * kUp * 0.5f, euler, size);
}

void AddProp(Data& objects, const PlacedProp& placed, const Vec3& foot) {
  if (placed.solid.x > 0)
    AddBox(objects, "Prop", kWallLayer, foot + kUp * 1.25f, {0, YawOf(placed.turn), 0},
           AtHeight(placed.solid, 2.5f));
  if (placed.carries.IsNull()) return;
  objects.Set(fmt::format("Carried{}", objects.Items().size()), placed.carries)
      .Set("at", Data::FromJson(List(foot), "at"));
}

}  // namespace

std::vector<Wall> FindWalls(const Plan& plan, const Terrain& terrain) {
  std::vector<Wall> walls;
  for (const Area& area : plan.areas) {
    const std::vector<Vec2> corners = area.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      FindAlong({&area, area.FromLocal(corners[i]), area.FromLocal(corners[(i + 1) % corners.size()])},
                terrain, walls);
    }
  }
  return walls;
}

Data BuildColliders(const Plan& plan, const Terrain& terrain, const std::vector<Wall>& walls,
                    const std::vector<SightBox>& sight) {
  Data objects(Data::Kind::Map);
  for (const Area& area : plan.areas) {
    if (area.floor.pattern != Floor::Pattern::none) AddFloor(objects, area);
  }
  for (const Wall& wall : walls) {
    const Vec3 along = Flat(wall.to - wall.from);
    // Half the thickness outwards puts the inner face on the edge. Half the height lies below: a
    // wall rising by 2 is 10 tall around its middle, from 4 below the low end to 4 above the high
    // one.
    AddBox(objects, "Wall", kWallLayer, (wall.from + wall.to) * 0.5f + wall.Outwards() * (kThickness / 2),
           {0, YawOf(LookRotation(along)), 0},
           {kThickness, kWallHeight + std::abs(wall.to.y - wall.from.y), Length(along)});
  }
  // A prop that stands apart goes with the scene's own object: a box or a light of it here would outlast it.
  for (const PlacedProp& placed : plan.props) {
    if (placed.apart.empty()) AddProp(objects, placed, terrain.FootOf(placed));
  }
  AddSightBoxes(objects, sight);
  return objects;
}

void AddSightBoxes(Data& objects, const std::vector<SightBox>& sight) {
  for (const SightBox& box : sight)
    AddBox(objects, "Sight", kSightLayer, box.center, {0, box.yaw, 0}, box.size, true);
}

}  // namespace fb::bake
