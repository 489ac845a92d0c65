/*
 * Turns a collider into Bullet's terms and answers exact questions about it. FollowObject must
 * have run first, since it fills in the size, transform and bounds that the casts and GapTo read.
 * Casts treat boxes and spheres separately, while GapTo runs Bullet's general closest-point search
 * between the shape and an upright capsule. Capsule colliders get bounds only, with no Bullet
 * shape.
 */
#include "platform/physics/collider_body.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <glm/gtx/intersect.hpp>

namespace fb {
namespace {

/// A ray that starts on a surface still hits it, whatever the rounding.
constexpr float kHeadStart = 0.001f;

/// The library's general ray test stops a centimetre short of a box; this one is exact.
std::optional<RayHit> CastAtBox(const ColliderBody& box, const Vec3& from, const Vec3& to) {
  const btTransform& place = box.object.getWorldTransform();
  const btVector3 end = ToBullet(to), half = ToBullet(box.size * 0.5f);
  // The start is moved back along the ray, but the distance returned is still measured from the
  // caller's own point.
  const btVector3 start = ToBullet(from) - ToBullet(Normalized(to - from) * kHeadStart);
  btScalar share = 1;
  btVector3 inwards(0, 0, 0);
  // A ray that starts inside the box enters through no side, which leaves the normal at zero, and
  // so it counts as a miss.
  if (!btRayAabb(place.invXform(start), place.invXform(end), -half, half, share, inwards) || inwards.isZero())
    return std::nullopt;
  const Vec3 point = FromBullet(start.lerp(end, share));
  return RayHit{point, FromBullet(place.getBasis() * -inwards), Distance(from, point), &box.owner};
}

std::optional<RayHit> CastAtSphere(const ColliderBody& sphere, const Vec3& from, const Vec3& to) {
  Vec3 point, normal;
  const Vec3 center = sphere.bounds.center;
  const float radius = sphere.size.x / 2;
  // The intersection test knows no end point, so a hit beyond `to` has to be dropped here.
  if (Distance(from, center) < radius ||
      !glm::intersectRaySphere(from, Normalized(to - from), center, radius, point, normal) ||
      Distance(from, point) > Distance(from, to))
    return std::nullopt;
  return RayHit{point, normal, Distance(from, point), &sphere.owner};
}

}  // namespace

ConvexShape::ConvexShape(Collider::Shape kind, const Vec3& size) {
  if (kind == Collider::Shape::Sphere) {
    storage_.emplace<btSphereShape>(size.x / 2);
  } else {
    // The margin rounds a box's edges, which would make a groove of every seam.
    storage_.emplace<btBoxShape>(ToBullet(size * 0.5f)).setMargin(0.001);
  }
}

// The pointer leads into storage_, so it holds only while this ConvexShape stays where it is.
btConvexShape* ConvexShape::Get() {
  if (btBoxShape* box = std::get_if<btBoxShape>(&storage_)) return box;
  return &std::get<btSphereShape>(storage_);
}

bool ColliderBody::FollowObject() {
  const SceneObject& place = owner.Object();
  // A character stays upright and ignores its object's turn and scale. It has no early way out, so
  // its bounds are renewed at every call.
  if (owner.Kind() == Collider::Shape::Capsule) {
    bounds = {place.Position() + owner.center, owner.Size()};
    return true;
  }
  if (std::exchange(placeVersion, place.PlaceVersion()) == place.PlaceVersion()) return false;
  size = glm::abs(owner.Size() * place.Scale());
  // A ball cannot be stretched, so the longest axis wins: radius 0.5 under a scale of (1, 2, 1)
  // gives a diameter of 2.
  if (owner.Kind() == Collider::Shape::Sphere) size = Vec3(std::max({size.x, size.y, size.z}));
  object.setCollisionShape(shape.emplace(owner.Kind(), size).Get());
  object.setWorldTransform(ToBullet(owner.WorldCenter(), place.Rotation()));
  bounds = Box{kZero, size}.Transformed(Compose(owner.WorldCenter(), place.Rotation(), Vec3(1)));
  return true;
}

std::optional<RayHit> ColliderBody::Cast(const Vec3& from, const Vec3& to) const {
  return owner.Kind() == Collider::Shape::Box ? CastAtBox(*this, from, to) : CastAtSphere(*this, from, to);
}

ColliderBody::Gap ColliderBody::GapTo(const UprightCapsule& capsule) const {
  // Bullet's capsule height runs between the centres of the end balls and leaves out the caps. A
  // halfStem of 0 makes a plain ball.
  const btCapsuleShape probe(capsule.radius, 2 * capsule.halfStem);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(&probe, static_cast<const btConvexShape*>(object.getCollisionShape()), &simplex,
                             &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(capsule.center, kNoRotation);
  input.m_transformB = object.getWorldTransform();
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  // Without a result the gap is reported as very wide, so callers that test for a distance below 0
  // see no overlap.
  if (!closest.m_hasResult) return {Physics::kUnlimited, kUp, capsule.center};
  return {static_cast<float>(closest.m_distance), FromBullet(closest.m_normalOnBInWorld),
          FromBullet(closest.m_pointInWorld)};
}

bool ColliderBody::IsFace(const Vec3& normal) const {
  // Vector times matrix turns the normal into the box's own axes. A face normal then has one part
  // close to 1; the limit of 0.9999 allows a tilt of about 0.8 degrees.
  const btVector3 local = (ToBullet(normal) * object.getWorldTransform().getBasis()).absolute();
  return owner.Kind() == Collider::Shape::Sphere || local[local.maxAxis()] > 0.9999;
}

}  // namespace fb
