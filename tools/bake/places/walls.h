#pragma once

#include "bake/places/sight.h"

namespace fb::bake {

/// A straight stretch of an area's edge beyond which there is no other area.
struct Wall {
  Vec3 Outwards() const { return Normalized(Cross(to - from, kUp)); }

  const Area* area;
  Vec3 from;
  Vec3 to;
};

std::vector<Wall> FindWalls(const Plan& plan, const Terrain& terrain);

/// Volumes that nobody bumps into: only the camera's line of sight meets them.
void AddSightBoxes(Data& objects, const std::vector<SightBox>& sight);

/// Objects with box colliders for the floors, the walls around them, the solid props and what blocks the
/// camera's sight, and what props carry.
Data BuildColliders(const Plan& plan, const Terrain& terrain, const std::vector<Wall>& walls,
                    const std::vector<SightBox>& sight);

}  // namespace fb::bake
