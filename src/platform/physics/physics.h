#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace fb {

struct RayHit {
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
  Ref<Collider> collider;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
/// Further than any scene reaches.
inline constexpr float kUnlimited = 10000;

enum class Triggers { Ignore, Hit };

/// The nearest hit. A shape that the ray starts in is not hit, and neither are characters. Query-only volumes
/// are hit with the triggers.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {},
                              Triggers triggers = Triggers::Ignore);
std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers = {},
                               Triggers triggers = Triggers::Ignore);
/// Whether the ball touches anything solid but characters.
bool OverlapsSolid(const Vec3& center, float radius);

/// Tells the components of the collider under a finger that has just gone down.
void Press(const Ray& ray);

}  // namespace Physics

}  // namespace fb
