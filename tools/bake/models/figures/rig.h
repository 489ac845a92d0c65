#pragma once

#include "bake/models/figures/limb.h"
#include "bake/models/figures/pose.h"
#include "bake/models/triangles.h"

namespace fb::bake {

/// Every bone's place in the model's space; scales stay each bone's own.
using Stance = std::vector<BonePose>;

/// Trunk, head and limbs are a skeleton's first bones; the rest carry gear.
inline constexpr int kBodyBones = 16;

/// How far the bone's part of the body reaches up from its joint.
float LengthOf(int bone, const Skeleton& skeleton, const Triangles& body);

/// Poses a humanoid skeleton.
class Rig {
 public:
  /// `body` tells how long the weapons are and what touches the ground. Missing bones fail at `source`.
  Rig(const Skeleton& skeleton, const Triangles& body, const Data& source);

  Stance Solve(const Pose& pose) const;
  const Skeleton& Bones() const { return skeleton_; }

 private:
  struct Side {
    /// -1 on the left.
    float sign;
    int arm, forearm, hand, weapon, thigh, shin, foot;
    float weaponLength = 0;
  };

  Side FindSide(float sign, const Triangles& body, const Data& source) const;
  Vec3 Offset(int bone) const { return skeleton_.bones[bone].rest.position; }
  Vec3 Joint(const Stance& stance, int bone) const;
  void Attach(Stance& stance, int bone, const Quat& rotation) const;
  Limb LimbOf(int middle, int end, bool bendsForward) const;

  Vec3 Ankle(const Side& side, const Vec3& foot) const;
  Vec3 HandTarget(const Stance& stance, const Side& side, const Vec3& hand) const;
  void SolveTrunk(Stance& stance, const Pose& pose) const;
  void SolveLeg(Stance& stance, const Side& side, const Vec3& foot, const Vec3& toe) const;
  void SolveArm(Stance& stance, const Side& side, const Vec3& target, const Quat& blade) const;
  void SolveArms(Stance& stance, const Pose& pose) const;
  float Clearance(const Stance& stance) const;
  void KeepWeaponAboveGround(Stance& stance, const Side& side, const Pose& pose) const;

  const Skeleton& skeleton_;
  int hips_, spine_, chest_, head_;
  Side left_, right_;
  /// The middles of the body's faces, each seen from its bone.
  std::vector<std::pair<int, Vec3>> hull_;
};

}  // namespace fb::bake
