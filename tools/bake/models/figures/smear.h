// A smear is a glowing band from a blade back through bones that stand where the blade has just been.
// While they stand on the blade it has no width.
#pragma once

#include "bake/models/figures/rig.h"

namespace fb::bake {

struct Smear {
  int weapon = 0;
  /// From the youngest to the oldest.
  std::vector<int> bones;
};

/// Adds the bones and the band for the weapon bone that is the key of `source`, a map with `color`, `links`
/// and `from` (where along the blade it starts, as a share).
Smear AddSmear(const Data& source, Skeleton& skeleton, Triangles& body);

}  // namespace fb::bake
