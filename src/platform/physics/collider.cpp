/*
 * Enters a collider's body into the physics world while the collider is enabled, and tests rays
 * against flat outlines without that world.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace fb {

Collider::Collider() : body_(std::make_unique<ColliderBody>(*this)) {}
Collider::~Collider() = default;

void Collider::Describe(Description& d) {
  d.Field("center", center);
  d.Field("trigger", trigger);
  d.Field("queryOnly", queryOnly);
}

void Collider::WhenEnabled() { PhysicsWorld::Current().Add(*body_); }
void Collider::WhenDisabled() { PhysicsWorld::Current().Remove(*body_); }

void BoxCollider::Describe(Description& d) {
  Collider::Describe(d);
  d.Field("size", size);
}

void SphereCollider::Describe(Description& d) {
  Collider::Describe(d);
  d.Field("radius", radius);
}

bool PolygonCollider::IsHitBy(const Ray& ray) const {
  const Vec3 from = Object().InverseTransformPoint(ray.origin);
  const Vec3 along = Object().InverseTransformPoint(ray.origin + ray.direction) - from;
  // Only a ray heading towards the plane goes on, which also keeps along.z from being 0 in the
  // division below.
  if (along.z * from.z >= 0) return false;
  const Vec3 p = from - along * (from.z / along.z);
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 &a = points[i], &b = points[(i + 1) % points.size()];
    // Each edge that crosses p's height to the right of p flips the answer. A level edge fails the
    // first test, so b.y - a.y is never 0 here.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

}  // namespace fb
