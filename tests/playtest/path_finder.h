#pragma once

#include <deque>

#include "platform/math/math.h"

namespace fb::playtest {

/// The points of a shortest walk over a half-metre grid, to within `reach` of the goal. Empty when the ground
/// and the walls, as they stand now, leave no way.
std::deque<Vec3> FindPath(const Vec3& start, const Vec3& goal, float reach);

}  // namespace fb::playtest
