#pragma once

#include <deque>

#include "platform/math/math.h"

namespace fb::playtest {

/// The points of a shortest walk over a half-metre grid, to within `reach` of the goal. Empty when the ground
/// and the walls, as they stand now, leave no way.
std::deque<Vec3> FindPath(const Vec3& start, const Vec3& goal, float reach);

/// Which way to steer, and to which side that turned.
struct Turn {
  Vec3 way;
  /// 1 or -1.
  int side;
};

/// For a fighter squeezed into a spot that `FindPath` finds no way from, as between a wall and a chest: the
/// direction `toward` turned by the least angle that leaves room for a step, trying `side` first at each
/// angle. Steering it slides the fighter along what stands in the way, back out if need be, until a way is
/// found; keeping to the side once taken stops it from swaying to and fro. `toward` when no step is open.
Turn TurnAside(const Vec3& start, const Vec3& toward, int side);

}  // namespace fb::playtest
