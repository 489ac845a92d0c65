/*
 * Moves a capsule by handing each motion to a Stride and storing what comes back: the new
 * position, the ground collider and its normal. Settle also keeps where the character stands in
 * the ground's own frame, and RideGround uses that to carry it along once the ground's place
 * version changes. The next Move starts from the stored normal.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/stride.h"
#include "platform/scene/content_check.h"

namespace fb {

void CharacterController::Describe(Description& d) {
  Collider::Describe(d);
  d.Field("radius", radius);
  d.Field("height", height);
}

void CharacterController::Check(ContentCheck& check) const {
  check.Require(radius >= 0.2f, "a radius below 0.2 could pass through walls");
  check.Require(height >= 2 * radius, "height must be at least twice the radius");
}

ContactFlags CharacterController::Move(const Vec3& motion) {
  if (!IsLive() || !IsFinite(motion)) return {};
  Stride stride(*this, Object().Position() + FeetOffset(), groundNormal_);
  stride.Walk(motion);
  Settle(stride.feet, stride.ground ? &*stride.ground : nullptr);
  return {.sides = stride.blocked, .below = stride.ground.has_value()};
}

void CharacterController::Settle(const Vec3& feet, const RayHit* ground) {
  Object().SetPosition(feet - FeetOffset());
  PhysicsWorld::Current().Follow(Body());
  restingAt_ = Object().Position();
  ground_ = ground ? ground->collider : nullptr;
  groundNormal_ = ground && IsWalkable(ground->normal) ? ground->normal : kUp;
  if (!ground_) return;
  const SceneObject& floor = ground_->Object();
  groundVersion_ = floor.PlaceVersion();
  // Taking out the floor's turn lets the offset outlast later turns: a character 2 along x from
  // the floor's origin ends 2 away along z when the floor turns 90 degrees about y.
  placeOnGround_ = Inverse(floor.Rotation()) * (restingAt_ - floor.Position());
}

void CharacterController::RideGround() {
  if (!IsGrounded() || groundVersion_ == ground_->Object().PlaceVersion()) return;
  // As a child of the ground it has already been moved.
  if (Object().Position() != restingAt_) return;
  const SceneObject& floor = ground_->Object();
  groundVersion_ = floor.PlaceVersion();
  Object().SetPosition(floor.Position() + floor.Rotation() * placeOnGround_);
  restingAt_ = Object().Position();
}

}  // namespace fb
