#include "platform/physics/collider_body.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace fb {
namespace {

btCollisionShape* MakeShape(ColliderBody& body) {
  if (body.owner.Kind() == Collider::Shape::Sphere)
    return &body.storage.emplace<btSphereShape>(body.size.x / 2);
  btBoxShape& box = body.storage.emplace<btBoxShape>(ToBullet(body.size * 0.5f));
  // The margin rounds a box's edges, which would make a groove of every seam.
  box.setMargin(0.001);
  return &box;
}

/// Where a line enters a box around the origin, as a share of its length, and the normal there. The library's
/// general ray test stops a centimetre short.
std::optional<std::pair<float, Vec3>> EnterBox(const Vec3& from, const Vec3& to, const Vec3& half) {
  float enter = -1, leave = 1;
  Vec3 normal{};
  for (int axis = 0; axis < 3; ++axis) {
    const float along = to[axis] - from[axis], side = along > 0 ? -1.0f : 1.0f;
    if (along == 0 && std::abs(from[axis]) > half[axis]) return std::nullopt;
    if (along == 0) continue;
    leave = std::min(leave, (-side * half[axis] - from[axis]) / along);
    if (const float near = (side * half[axis] - from[axis]) / along; near > enter) {
      enter = near;
      normal = kZero;
      normal[axis] = side;
    }
  }
  return enter >= 0 && enter <= leave ? std::optional(std::pair(enter, normal)) : std::nullopt;
}

}  // namespace

bool ColliderBody::FollowObject() {
  const SceneObject& place = owner.Object();
  if (std::exchange(placeVersion, place.PlaceVersion()) == place.PlaceVersion()) return false;
  if (owner.Kind() == Collider::Shape::Capsule) {
    bounds = {place.Position() + owner.center, owner.Size()};
    return true;
  }
  if (const Vec3 scaled = glm::abs(owner.Size() * place.Scale());
      scaled != size || !object.getCollisionShape()) {
    size = scaled;
    object.setCollisionShape(MakeShape(*this));
  }
  object.setWorldTransform(ToBullet(owner.WorldCenter(), place.Rotation()));
  bounds = Box{kZero, size}.Transformed(Compose(owner.WorldCenter(), place.Rotation(), Vec3(1)));
  return true;
}

std::optional<RayHit> ColliderBody::Cast(const Vec3& from, const Vec3& to) const {
  if (std::holds_alternative<btSphereShape>(storage)) return SweepBall(from, to, 0);
  const btTransform& place = object.getWorldTransform();
  const auto entry = EnterBox(FromBullet(place.invXform(ToBullet(from))),
                              FromBullet(place.invXform(ToBullet(to))), size * 0.5f);
  if (!entry) return std::nullopt;
  return RayHit{Lerp(from, to, entry->first), FromBullet(place.getBasis() * ToBullet(entry->second)),
                Distance(from, to) * entry->first, &owner};
}

std::optional<RayHit> ColliderBody::SweepBall(const Vec3& from, const Vec3& to, float radius) const {
  const btSphereShape ball(radius);
  btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
  auto& target = const_cast<btCollisionObject&>(object);
  btCollisionWorld::objectQuerySingle(&ball, ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), &target,
                                      object.getCollisionShape(), object.getWorldTransform(), result, 0);
  if (!result.hasHit()) return std::nullopt;
  return RayHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                Distance(from, to) * static_cast<float>(result.m_closestHitFraction), &owner};
}

ColliderBody::Gap ColliderBody::GapTo(const UprightCapsule& capsule) const {
  const btCapsuleShape shape(capsule.radius, 2 * capsule.halfStem);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(&shape, static_cast<const btConvexShape*>(object.getCollisionShape()), &simplex,
                             &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(capsule.center, kNoRotation);
  input.m_transformB = object.getWorldTransform();
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult) return {Physics::kUnlimited, kUp};
  return {static_cast<float>(closest.m_distance), FromBullet(closest.m_normalOnBInWorld)};
}

}  // namespace fb
