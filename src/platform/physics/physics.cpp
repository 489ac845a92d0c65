#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/world.h"

namespace fb {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
  const Vec3 end = ray.origin + Normalized(ray.direction) * length;
  std::optional<RayHit> nearest;
  for (const ColliderBody* body : PhysicsWorld::Current().ShapesNear(
           Box::FromCorners(glm::min(ray.origin, end), glm::max(ray.origin, end)))) {
    if (!layers.Has(body->owner.Object().layer) || (body->owner.trigger && triggers == Triggers::Ignore))
      continue;
    const std::optional<RayHit> hit = body->Cast(ray.origin, end);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

std::optional<RayHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers,
                                        Triggers triggers) {
  return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

bool Physics::OverlapsSolid(const Vec3& center, float radius) {
  for (const ColliderBody* body : PhysicsWorld::Current().ShapesNear({center, Vec3(2 * radius)})) {
    if (!body->owner.trigger && body->GapTo({center, radius, 0}).distance < 0) return true;
  }
  return false;
}

void Physics::Press(const Ray& ray) {
  const std::optional<RayHit> hit = Raycast(ray, kUnlimited, {}, Triggers::Hit);
  SceneObject* pressed = hit ? &hit->collider->Object() : nullptr;
  for (const Ref<PolygonCollider>& polygon : World::FindAll<PolygonCollider>()) {
    if (!hit && polygon->IsLive() && polygon->IsHitBy(ray)) pressed = &polygon->Object();
  }
  if (pressed) TellComponents(*pressed, [](Component& component) { component.WhenPressed(); });
}

}  // namespace fb
