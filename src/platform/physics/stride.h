#pragma once

#include "platform/physics/character_controller.h"
#include "platform/physics/collider_body.h"

namespace fb {

/// Works out one move of a character. It goes in short paces; after each the capsule is pushed level out of
/// whatever it overlaps, and a ray finds the ground for its feet. So it cannot creep on a slope or catch on
/// a seam, and a head is never ground.
class Stride {
 public:
  Stride(const CharacterController& character, const Vec3& start, const Vec3& groundNormal)
      : feet(start), character_(character), groundNormal_(groundNormal) {}

  void Walk(const Vec3& motion);

  Vec3 feet;
  std::optional<RayHit> ground;
  bool blocked = false;

 private:
  void Pace(const Vec3& pace);
  void Land(float fall);
  /// False when nothing overlapped.
  bool PushOut(Vec3& at, const Vec3& pace);
  Vec3 PushFromCharacter(const CharacterController& other, const Vec3& at) const;
  Vec3 PushFromScenery(const Vec3& at) const;
  bool CanBeInTheWay(const ColliderBody& body) const;
  float LiftOnto(const ColliderBody& body, const UprightCapsule& capsule) const;
  Vec3 PushFromShape(const ColliderBody& body, const UprightCapsule& capsule) const;
  UprightCapsule CapsuleAt(const Vec3& at) const;
  /// Above the plane that the feet stand on.
  float HeightOf(const Vec3& point) const { return Dot(point - feet, groundNormal_) / groundNormal_.y; }

  const CharacterController& character_;
  Vec3 groundNormal_;
};

/// 45 degrees at most.
inline bool IsWalkable(const Vec3& normal) { return normal.y > 0.7f; }

}  // namespace fb
