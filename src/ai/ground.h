#pragma once

#include <optional>

#include "platform/physics/physics.h"

namespace fb {

inline constexpr LayerMask kGroundLayer{1u << 10};
/// Walls, rails, fences and the other solid things that nobody walks or lies through.
inline constexpr LayerMask kWallLayer{1u << 11};

/// The ground between one metre above the position and four below it.
inline std::optional<RayHit> GroundAt(const Vec3& position) {
  return Physics::Raycast({position + kUp, kDown}, 5, kGroundLayer);
}

}  // namespace fb
