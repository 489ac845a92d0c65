#include "ai/reach.h"

#include <algorithm>

#include "ai/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"

namespace fb {
namespace {

/// Units inside the weapon's range that a walk up to strike aims for: more than a go-to may stop short.
constexpr float kStrikingDepth = 0.35f;
/// Units between the balls that feel the way for scenery, and how much thinner than the body they are, so
/// that brushing along a wall does not count.
constexpr float kProbeStep = 0.2f, kBrush = 0.05f;

float Radius(const Agent& agent) { return agent.CharacterController->radius; }

bool HasBody(const Agent& agent) { return agent.IsAlive() && agent.CharacterController->detectCollisions; }

/// Bodies closer than their two radii push each other apart, and a walk that is pushed back ends.
bool Meets(const Agent& walker, const Vec3& to, const Agent& other) {
  const Vec3 from = Flat(walker.Position()), way = Flat(to) - from, offset = Flat(other.Position()) - from;
  const float length = Length(way), along = length > 0 ? Dot(offset, way) / length : 0;
  if (along <= 0) return false;  // Beside or behind, it does not stop a walk forward.
  const Vec3 nearest = from + way * (std::min(along, length) / length);
  return Distance(Flat(other.Position()), nearest) <
         Radius(walker) + CharacterController::kSkin + Radius(other);
}

}  // namespace

bool IsWithinReach(const Agent& attacker, const Agent& target) {
  return SqrLength(target.Position() - attacker.Position()) < attacker.BlackBoard.sqrWeaponRange();
}

Vec3 StrikingSpot(const Agent& attacker, const Agent& target) {
  const Vec3 toAttacker = Normalized(attacker.Position() - target.Position());
  return target.Position() + toAttacker * (attacker.BlackBoard.WeaponRange - kStrikingDepth);
}

bool IsBodyInTheWay(const Agent& walker, const Vec3& to, const std::vector<Ref<Agent>>& others) {
  return std::ranges::any_of(others, [&](const Ref<Agent>& other) {
    return other && other.Get() != &walker && HasBody(*other) && Meets(walker, to, *other);
  });
}

/// The balls ride above what a step climbs, up or down the slope of the way.
bool IsSceneryInTheWay(const Agent& walker, const Vec3& to) {
  const Vec3 from = walker.Position(), way = to - from;
  const Vec3 lift = kUp * (CharacterController::kStepHeight + Radius(walker));
  const float length = Length(Flat(way));
  for (float along = kProbeStep; along < length + kProbeStep; along += kProbeStep) {
    const Vec3 center = from + lift + way * (std::min(along, length) / length);
    if (Physics::OverlapsSolid(center, Radius(walker) - kBrush)) return true;
  }
  return false;
}

}  // namespace fb
