#pragma once

#include "platform/math/math.h"

namespace fb::bake {

/// An arm or a leg: two bones that hang straight down at rest.
struct Limb {
  struct Bend {
    Quat upper, lower;
  };

  /// The bones' rotations that bring the limb's end to `target`, seen from its root, or as near as it gets.
  /// The middle joint gives way towards `pole`.
  Bend Reach(const Vec3& target, const Vec3& pole) const;

  float upper = 0, lower = 0;
  /// A knee points to its bones' front, an elbow to their back.
  bool bendsForward = true;
};

}  // namespace fb::bake
