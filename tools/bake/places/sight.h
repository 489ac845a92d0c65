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

/// Where the line of sight from a fighter's middle to the play camera can run: it rises between `flattest`
/// and `steepest` for each metre towards the camera, and reaches `reach` metres along the ground.
struct SightBand {
  /// From the camera offsets of the views that show the place.
  static SightBand Of(const std::vector<Vec3>& views);

  float reach;
  float flattest;
  float steepest;
};

/// The pieces of a model that hang together, each as the box around it in the model's own axes.
std::vector<Box> PiecesOf(const Triangles& faces);

/// Whether the box, along the axes, could come between the play camera and the middle of a fighter who
/// stands on walkable ground.
bool BlocksSight(const Terrain& terrain, const SightBand& band, const Box& box);

}  // namespace fb::bake
