/*
 * Answers casts, overlaps and presses in two stages. The world's trees first give the bodies near
 * a box around the question, then each body is tested exactly. Raycast is the base for Linecast
 * and Press, and keeps one nearest hit across the solid shapes, triggers and query-only volumes.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/world.h"

namespace fb {

namespace {

/// Keeps the nearest of `nearest` and the hits on `bodies`.
void CastAt(const std::vector<ColliderBody*>& bodies, const Ray& ray, const Vec3& end, LayerMask layers,
            Physics::Triggers triggers, std::optional<RayHit>& nearest) {
  for (const ColliderBody* body : bodies) {
    if (!layers.Has(body->owner.Object().layer) ||
        (body->owner.trigger && triggers == Physics::Triggers::Ignore))
      continue;
    const std::optional<RayHit> hit = body->Cast(ray.origin, end);
    // At equal distances the first body stays, and the lists come sorted by serial, so the
    // collider enabled earlier wins within a list.
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
  // Normalizing makes `length` count in world units whatever the direction's own length: direction
  // (0, -3, 0) with length 2 ends 2 below the origin. Linecast relies on this.
  const Vec3 end = ray.origin + Normalized(ray.direction) * length;
  const Box around = Box::FromCorners(glm::min(ray.origin, end), glm::max(ray.origin, end));
  PhysicsWorld& world = PhysicsWorld::Current();
  std::optional<RayHit> nearest;
  CastAt(world.ShapesNear(around), ray, end, layers, triggers, nearest);
  // Query-only volumes stand with the triggers.
  if (triggers == Triggers::Hit) CastAt(world.QueryVolumesNear(around), ray, end, layers, triggers, nearest);
  return nearest;
}

std::optional<RayHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers,
                                        Triggers triggers) {
  return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

bool Physics::OverlapsSolid(const Vec3& center, float radius) {
  for (const ColliderBody* body : PhysicsWorld::Current().ShapesNear({center, Vec3(2 * radius)})) {
    // A stem of 0 turns the capsule into a ball. One of radius 0.5 with its centre 0.4 outside a
    // face has a distance of -0.1 and overlaps.
    if (!body->owner.trigger && body->GapTo({center, radius, 0}).distance < 0) return true;
  }
  return false;
}

void Physics::Press(const Ray& ray) {
  const std::optional<RayHit> hit = Raycast(ray, kUnlimited, {}, Triggers::Hit);
  SceneObject* pressed = hit ? &hit->collider->Object() : nullptr;
  for (const Ref<PolygonCollider>& polygon : World::FindAll<PolygonCollider>()) {
    // Outlines count only when the cast met no collider, however near they are. Among several the
    // last one found is pressed.
    if (!hit && polygon->IsLive() && polygon->IsHitBy(ray)) pressed = &polygon->Object();
  }
  if (pressed) TellComponents(*pressed, [](Component& component) { component.WhenPressed(); });
}

}  // namespace fb
