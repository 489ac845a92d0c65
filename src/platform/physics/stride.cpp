#include "platform/physics/stride.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace fb {
namespace {

constexpr float kSkin = CharacterController::kSkin, kStepHeight = CharacterController::kStepHeight;
/// Well below any radius, so that no wall can be passed in one pace.
constexpr float kLongestPace = 0.1f;
constexpr float kMostPaces = 200;
constexpr int kMostPushes = 4;
/// Overlaps this small are left alone, or a resting character would shiver.
constexpr float kSlop = 0.001f;
/// Above the feet, which float a skin over the ground.
constexpr float kHighestStep = kStepHeight - kSkin + kSlop;
/// Where the feet feel for ground when there is a crack below their middle.
constexpr Vec3 kToes[] = {{0.15f, 0, 0.04f}, {-0.11f, 0, 0.11f}, {-0.04f, 0, -0.15f}};

/// Turns the push out of a corner's second wall so that it keeps touching the first, or it would shiver
/// between the two. Walls that are nearly parallel would make that a long way.
Vec3 AlongWall(const Vec3& push, const Vec3& wallNormal) {
  const Vec3 along = push - wallNormal * Dot(push, wallNormal);
  if (SqrLength(push) <= kSlop * kSlop || SqrLength(push) >= kLongestPace * Length(along)) return push;
  return along * (SqrLength(push) / SqrLength(along));
}

}  // namespace

void Stride::Walk(const Vec3& motion) {
  feet.y += std::max(0.0f, motion.y);
  const float paces = std::clamp(std::ceil(Length(Flat(motion)) / kLongestPace), 1.0f, kMostPaces);
  const float fall = std::max(0.0f, -motion.y);
  for (float left = paces; left > 0; --left) {
    Pace(Flat(motion) / paces);
    Land(left > 1 ? 0 : fall);
  }
}

void Stride::Pace(const Vec3& pace) {
  Vec3 next = feet + pace, here = feet;
  int pushes = 0;
  while (pushes < kMostPushes && PushOut(next, pace)) ++pushes;
  // Wedged in a corner it stays, unless staying is no better.
  if (pushes < kMostPushes || PushOut(here, kZero)) feet = next;
}

void Stride::Land(float fall) {
  const Vec3 bottom = kDown * (fall + kSkin + kSlop);
  // From the head, so that it climbs out of a floor that it was put into.
  ground = Physics::Linecast(feet + kUp * character_.height, feet + bottom);
  for (const Vec3& toe : kToes) {
    if (ground && ground->point.y > feet.y - kStepHeight - kSkin - kSlop) break;
    const Vec3 reach = kDown * std::min(-bottom.y, kStepHeight);
    if (const auto edge = Physics::Linecast(feet + toe + kUp * kStepHeight, feet + toe + reach))
      ground = edge;
  }
  feet.y = ground ? ground->point.y + kSkin : feet.y - fall;
  if (ground) groundNormal_ = IsWalkable(ground->normal) ? ground->normal : kUp;
}

bool Stride::PushOut(Vec3& at, const Vec3& pace) {
  bool pushed = false;
  const auto apply = [&](const Vec3& push) {
    if (SqrLength(push) <= kSlop * kSlop) return false;
    blocked |= Dot(push, pace) < 0;
    at += push;
    return pushed = true;
  };
  for (const ColliderBody* body : PhysicsWorld::Current().CharactersNear(CapsuleAt(at).Bounds()))
    apply(PushFromCharacter(static_cast<const CharacterController&>(body->owner), at));
  // Walls have the last word, both of a corner: a crowd must not squeeze anybody through one.
  const Vec3 first = PushFromScenery(at);
  if (apply(first)) apply(AlongWall(PushFromScenery(at), Normalized(first)));
  return pushed;
}

/// Out of the deepest overlap only. The edge of the next box in a wall would push it back along the wall.
Vec3 Stride::PushFromScenery(const Vec3& at) const {
  UprightCapsule capsule = CapsuleAt(at);
  const std::vector<ColliderBody*>& near = PhysicsWorld::Current().ShapesNear(capsule.Bounds());
  for (const ColliderBody* body : near) capsule.center.y += LiftOnto(*body, capsule);
  Vec3 deepest{};
  for (const ColliderBody* body : near) {
    const Vec3 push = PushFromShape(*body, capsule);
    if (SqrLength(push) > SqrLength(deepest)) deepest = push;
  }
  return deepest;
}

Vec3 Stride::PushFromCharacter(const CharacterController& other, const Vec3& at) const {
  if (&other == &character_ || !other.detectCollisions || !character_.detectCollisions) return kZero;
  const Vec3 offset = Flat(at - other.Object().Position() - other.center), away = Normalized(offset);
  const float overlap = character_.radius + kSkin + other.radius - Length(offset);
  // Two that were put in one place part over a few moves.
  return (away == kZero ? kRight : away) * std::clamp(overlap, 0.0f, kLongestPace);
}

bool Stride::CanBeInTheWay(const ColliderBody& body) const {
  return !body.owner.trigger && body.bounds.Max().y > feet.y + kHighestStep;
}

/// At the foot of a ramp the round end rides up before the feet do.
float Stride::LiftOnto(const ColliderBody& body, const UprightCapsule& capsule) const {
  if (!CanBeInTheWay(body)) return 0;
  const ColliderBody::Gap gap = body.GapTo(capsule);
  return gap.distance < 0 && IsWalkable(gap.normal) && body.IsFace(gap.normal) ? -gap.distance / gap.normal.y
                                                                               : 0;
}

Vec3 Stride::PushFromShape(const ColliderBody& body, const UprightCapsule& capsule) const {
  if (!CanBeInTheWay(body)) return kZero;
  const ColliderBody::Gap gap = body.GapTo(capsule);
  if (gap.distance >= 0) return kZero;
  if (body.IsFace(gap.normal) ? IsWalkable(gap.normal) : HeightOf(gap.point) <= kHighestStep) return kZero;
  return Normalized(Flat(gap.normal)) * (-gap.distance / std::max(0.5f, Length(Flat(gap.normal))));
}

/// With its skin. On a slope it is lifted until its round end only touches the ground.
UprightCapsule Stride::CapsuleAt(const Vec3& at) const {
  const float radius = character_.radius + kSkin;
  const float lift = std::max(0.0f, -HeightOf(at)) + radius * (1 / groundNormal_.y - 1);
  const float half = character_.height / 2;
  return {at + kUp * (half + lift), radius, std::max(0.0f, half - character_.radius)};
}

}  // namespace fb
