// Where a melee blow can land from, and what stands in the way of getting there.
#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace fb {

class Agent;

/// A blow from where the attacker stands lands: the hit test measures centre to centre, strictly inside the
/// weapon's range.
bool IsWithinReach(const Agent& attacker, const Agent& target);

/// Where one that walks up to strike makes for: on the line to the target, a little inside its weapon's
/// range, because a go-to may stop up to 0.3 units short of its point.
Vec3 StrikingSpot(const Agent& attacker, const Agent& target);

/// Whether the walker's body would meet one of `others` on the straight way to `to`: it would stop there,
/// short of the point.
bool IsBodyInTheWay(const Agent& walker, const Vec3& to, const std::vector<Ref<Agent>>& others);

/// The same for a wall, a rail or a prop. It feels the way every 0.2 units, so it costs more than the bodies.
bool IsSceneryInTheWay(const Agent& walker, const Vec3& to);

}  // namespace fb
