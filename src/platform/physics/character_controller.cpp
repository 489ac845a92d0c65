#include "platform/physics/character_controller.h"

#include <cmath>

#include "platform/physics/physics_world.h"

namespace fb {
namespace {

/// Well below any radius, so that no wall can be passed in one step.
constexpr float kLongestStep = 0.1f;
constexpr int kMostSteps = 200;
constexpr int kMostPushes = 4;
/// Overlaps this small are left alone, or a resting character would shiver.
constexpr float kSlop = 0.001f;
/// The second and third feel for the ground when the first has found a crack.
constexpr Vec3 kProbes[] = {{0, 0, 0}, {0.06f, 0, 0.04f}, {-0.04f, 0, 0.06f}};

/// More than 45 degrees.
bool IsSteep(const RayHit& ground) { return ground.normal.y < 0.7f; }

}  // namespace

void CharacterController::Describe(Description& d) {
  Collider::Describe(d);
  d.Field("radius", radius);
  d.Field("height", height);
}

ContactFlags CharacterController::Move(const Vec3& motion) {
  if (!IsLive() || !IsFinite(motion)) return {};
  ContactFlags contact;
  Vec3 feet = Object().Position() + FeetOffset() + kUp * std::max(0.0f, motion.y);
  const int steps =
      std::clamp(static_cast<int>(std::ceil(Length(Flat(motion)) / kLongestStep)), 1, kMostSteps);
  for (int i = 0; i < steps; ++i)
    contact.sides |= StepSideways(feet, Flat(motion) / static_cast<float>(steps));
  const float fall = std::max(0.0f, -motion.y);
  const std::optional<RayHit> ground = FindGround(feet, fall);
  feet.y = ground ? ground->point.y + kSkin : feet.y - fall;
  contact.below = ground.has_value();
  Object().SetPosition(feet - FeetOffset());
  PhysicsWorld::Current().Follow(Body());
  restingAt_ = Object().Position();
  ground_ = ground ? ground->collider : nullptr;
  if (ground_) {
    groundVersion_ = ground_->Object().PlaceVersion();
    placeOnGround_ = Inverse(ground_->Object().Rotation()) * (restingAt_ - ground_->Object().Position());
  }
  return contact;
}

/// True when something stood in the way.
bool CharacterController::StepSideways(Vec3& feet, const Vec3& step) const {
  Vec3 next = feet + step;
  bool blocked = false, free = false;
  for (int i = 0; i < kMostPushes && !free; ++i) {
    const Vec3 push = PushOut(next);
    free = push == kZero;
    blocked |= Dot(push, step) < 0;
    next += push;
  }
  // Wedged in a corner: stay, unless staying is no better.
  if (!free && PushOut(feet) == kZero) return true;
  if (const auto ground = step == kZero ? std::nullopt : FindGround(next, 0)) {
    if (IsSteep(*ground) && Dot(ground->normal, step) < 0) return true;
    next.y = ground->point.y + kSkin;
  }
  feet = next;
  return blocked;
}

/// The level move that takes it out of the deepest overlap; zero when there is none.
Vec3 CharacterController::PushOut(const Vec3& feet) const {
  // The lower end is lifted clear of steps and of the slopes that can be walked on.
  const float lift = std::max(kStepHeight, 0.45f * radius + 0.1f) + kSkin, reach = radius + kSkin;
  const float halfStem = std::max(0.0f, (height - lift) / 2 - reach);
  const UprightCapsule capsule{feet + kUp * (lift + reach + halfStem), reach, halfStem};
  Vec3 deepest{};
  const auto consider = [&deepest](const Vec3& push) {
    if (SqrLength(push) > std::max(SqrLength(deepest), kSlop * kSlop)) deepest = push;
  };
  for (const ColliderBody* body : PhysicsWorld::Current().ShapesNear(capsule.Bounds())) {
    if (body->owner.trigger || body->bounds.Max().y <= feet.y + lift) continue;
    const ColliderBody::Gap gap = body->GapTo(capsule);
    if (gap.distance < 0)
      consider(Normalized(Flat(gap.normal)) * -gap.distance / std::max(0.5f, Length(Flat(gap.normal))));
  }
  // Walls come first: a crowd must not squeeze anybody through one.
  if (deepest != kZero) return deepest;
  for (const ColliderBody* body : PhysicsWorld::Current().CharactersNear(capsule.Bounds())) {
    const auto& other = static_cast<const CharacterController&>(body->owner);
    if (&other == this || !other.detectCollisions) continue;
    const Vec3 away = Flat(feet - other.Object().Position());
    const float overlap = std::min(reach + other.radius - Length(away), 2 * kLongestStep);
    if (overlap > 0) consider((Normalized(away) == kZero ? kRight : Normalized(away)) * overlap);
  }
  return deepest;
}

/// The highest ground from a step above the feet to `depth` below them.
std::optional<RayHit> CharacterController::FindGround(const Vec3& feet, float depth) {
  const Vec3 from = feet + kUp * (kStepHeight + kSkin), to = feet - kUp * (depth + kSkin + kSlop);
  std::optional<RayHit> highest;
  for (const Vec3& offset : kProbes) {
    const std::optional<RayHit> hit = Physics::Linecast(from + offset, to + offset);
    if (hit && (!highest || hit->point.y > highest->point.y + kStepHeight / 3)) highest = hit;
    if (highest && highest->point.y >= feet.y - kStepHeight / 3) break;
  }
  return highest;
}

void CharacterController::RideGround() {
  if (!IsGrounded() || groundVersion_ == ground_->Object().PlaceVersion()) return;
  const SceneObject& ground = ground_->Object();
  groundVersion_ = ground.PlaceVersion();
  Object().SetPosition(ground.Position() + ground.Rotation() * placeOnGround_);
  restingAt_ = Object().Position();
}

}  // namespace fb
