#pragma once

#include "bake/models/skeleton.h"
#include "bake/models/triangles.h"

namespace fb::bake {

/// A plane through a figure at rest.
struct Cut {
  /// What lies on the side that the normal points to, closed where it was cut. Only the bones of `through`
  /// are cut; any other stays whole and goes where the joint by which it hangs on them lies.
  Triangles Piece(const Triangles& body, const Skeleton& skeleton) const;
  Cut Reversed() const { return {-normal, -distance, through}; }

  Vec3 normal = kUp;
  float distance = 0;
  std::vector<int> through;
};

}  // namespace fb::bake
