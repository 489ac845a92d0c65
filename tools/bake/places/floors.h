#pragma once

#include "bake/places/terrain.h"

namespace fb::bake {

/// The slabs, planks or mats of every laid floor, its steps where it climbs and its sides where it is raised.
Triangles LayFloors(const Plan& plan, const Terrain& terrain);

/// Whether the laid floor of a yard hides the whole face.
bool IsUnderFloor(const Plan& plan, const Triangle& face);

}  // namespace fb::bake
