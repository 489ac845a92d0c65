#pragma once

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
  void Check(ContentCheck& check) const override;
  Shape Kind() const override { return Shape::Capsule; }
  Vec3 Size() const override { return {2 * radius, height, 2 * radius}; }

  /// Does nothing while the controller is disabled.
  ContactFlags Move(const Vec3& motion);
  /// As the last move left it, as long as that ground is there.
  bool IsGrounded() const { return ground_ && ground_->IsLive(); }
  /// Goes along with the ground that it stands on, when that has moved. The engine calls it.
  void RideGround();

  float radius = 0.4f;
  float height = 1.8f;
  /// Off, it neither blocks other characters nor enters volumes.
  bool detectCollisions = true;

 private:
  Vec3 FeetOffset() const { return center - kUp * (height / 2); }
  void Settle(const Vec3& feet, const RayHit* ground);

  Ref<Collider> ground_;
  Vec3 groundNormal_ = kUp;
  unsigned groundVersion_ = 0;
  Vec3 placeOnGround_{};
  /// Where the last move left it. Put anywhere else, it is no longer carried.
  Vec3 restingAt_{};
};

}  // namespace fb
