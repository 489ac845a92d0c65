#pragma once

#include <optional>

#include "platform/physics/physics.h"

namespace fb {

inline constexpr LayerMask kGroundLayer{1u << 10};

/// The ground between one metre above the position and four below it.
inline std::optional<RayHit> GroundAt(const Vec3& position) {
  return Physics::Raycast({position + kUp, kDown}, 5, kGroundLayer);
}

}  // namespace fb
