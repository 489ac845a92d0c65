// What the play camera cannot see through: the camera outlines the player behind it.
#pragma once

#include "bake/places/terrain.h"

namespace fb::bake {

/// A box around one part of a standing prop, turned with it.
struct SightBox {
  Vec3 center;
  Vec3 size;
  float yaw;
};

/// The pieces of a model that hang together, each as the box around it in the model's own axes.
std::vector<Box> PiecesOf(const Triangles& faces);

/// Whether the box, along the axes, could come between the play camera and the middle of a fighter who
/// stands on walkable ground.
bool BlocksSight(const Terrain& terrain, const Box& box);

}  // namespace fb::bake
