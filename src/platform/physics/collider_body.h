#pragma once

#include <btBulletCollisionCommon.h>

#include <variant>

#include "platform/physics/physics.h"

namespace fb {

// The physics folder's own header: it brings in the physics library.

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btTransform ToBullet(const Vec3& position, const Quat& q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

/// A ball, drawn out upwards and downwards by `halfStem`.
struct UprightCapsule {
  Box Bounds() const { return {center, 2.0f * Vec3(radius, radius + halfStem, radius)}; }

  Vec3 center;
  float radius;
  float halfStem;
};

/// The library's form of a box or a sphere.
class ConvexShape {
 public:
  ConvexShape(Collider::Shape kind, const Vec3& size);

  btConvexShape* Get();

 private:
  std::variant<std::monostate, btBoxShape, btSphereShape> storage_;
};

/// A collider's shape as it lies in the world.
struct ColliderBody {
  struct Gap {
    /// Negative when the two overlap.
    float distance;
    /// Away from this body.
    Vec3 normal;
    /// On this body.
    Vec3 point;
  };

  explicit ColliderBody(Collider& collider) : owner(collider) {}

  /// False when the object has not moved since the last time.
  bool FollowObject();
  std::optional<RayHit> Cast(const Vec3& from, const Vec3& to) const;
  Gap GapTo(const UprightCapsule& capsule) const;
  /// False where the nearest point is on an edge or a corner.
  bool IsFace(const Vec3& normal) const;

  Collider& owner;
  std::optional<ConvexShape> shape;
  btCollisionObject object;
  Vec3 size{};
  Box bounds;
  btDbvtNode* leaf = nullptr;
  unsigned placeVersion = 0;
  /// Counts up as colliders are enabled; it orders what happens in the same step.
  long serial = 0;
  /// The collider's own, as it was when it was enabled: which tree holds the body.
  bool queryOnly = false;
};

}  // namespace fb
