#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace fb {

struct RayHit;

struct ContactFlags {
  bool Any() const { return sides || below; }

  /// It was stopped or turned aside by something too steep to walk on, or by another character.
  bool sides = false;
  bool below = false;
};

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, and never stands on a head.
class CharacterController : public Collider {
 public:
  static constexpr float kSkin = 0.02f;
  static constexpr float kStepHeight = 0.3f;

  CharacterController() { center = {0, 0.9f, 0}; }

  void Describe(Description& d) override;
  Shape Kind() const override { return Shape::Capsule; }
  Vec3 Size() const override { return {2 * radius, height, 2 * radius}; }

  /// Does nothing while the controller is disabled.
  ContactFlags Move(const Vec3& motion);
  /// As the last move left it; false once it has been put somewhere else.
  bool IsGrounded() const { return ground_ && Object().Position() == restingAt_; }
  /// Goes along with the ground that it stands on, when that has moved.
  void RideGround();

  float radius = 0.4f;
  float height = 1.8f;
  /// Off, it neither blocks other characters nor enters volumes.
  bool detectCollisions = true;

 private:
  Vec3 FeetOffset() const { return center - kUp * (height / 2); }
  bool StepSideways(Vec3& feet, const Vec3& step) const;
  Vec3 PushOut(const Vec3& feet) const;
  static std::optional<RayHit> FindGround(const Vec3& feet, float depth);

  Ref<Collider> ground_;
  unsigned groundVersion_ = 0;
  Vec3 placeOnGround_{};
  Vec3 restingAt_{};
};

}  // namespace fb
