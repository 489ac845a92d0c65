/*
 * Turns a pose into the position and rotation of each bone in the figure's space. Solve goes from
 * the trunk to the legs and arms, turns and lifts the result, corrects the weapons against the
 * ground and hangs the gear on last. Attach reads the parent's finished entry, so a parent must be
 * solved before its children. Rotations are absolute, not relative to the parent.
 */
#include "bake/models/figures/rig.h"

#include <algorithm>
#include <cmath>

namespace fb::bake {
namespace {

/// Poses are written for a figure with these measures, and widened for others.
constexpr float kShoulder = 0.25f, kArm = 0.6f, kHip = 0.12f;
/// The share of a lying body's faces that may sink into the ground, so that a brim does not prop it up.
constexpr float kSinkingShare = 0.07f;

Quat Between(const Vec3& from, const Vec3& to) {
  return AngleAxis(Angle(from, to), Normalized(Cross(from, to)));
}

/// A weapon lies along +Y with its edge towards +Z.
Quat BladeRotation(const Vec3& bearing) {
  // A bearing of zero tips the weapon by 90 degrees, from upright to straight ahead; the roll
  // about its own length is applied first.
  return FromEuler({90 - bearing.y, bearing.x, 0}) * FromYaw(bearing.z);
}

void TurnWholeBody(Stance& stance, const Pose& pose) {
  const Quat turn = FromEuler(pose.turn);
  for (BonePose& bone : stance) {
    bone.position = pose.pivot + turn * (bone.position - pose.pivot);
    bone.rotation = turn * bone.rotation;
  }
}

}  // namespace

Rig::Rig(const Skeleton& skeleton, const Triangles& body, const Data& source)
    : skeleton_(skeleton),
      hips_(skeleton.Require("hips", source)),
      spine_(skeleton.Require("spine", source)),
      chest_(skeleton.Require("chest", source)),
      head_(skeleton.Require("head", source)),
      left_(FindSide(-1, body, source)),
      right_(FindSide(1, body, source)) {
  for (const Triangle& triangle : body) {
    const int bone = triangle.corners[0].bone;
    // Face centres seen from their bone's joint, for Clearance. Gear is left out, so it does not
    // hold a lying body up.
    if (bone < kBodyBones) hull_.emplace_back(bone, triangle.Center() - skeleton.RestPosition(bone));
  }
}

Rig::Side Rig::FindSide(float sign, const Triangles& body, const Data& source) const {
  const auto bone = [&](const std::string& name) {
    return skeleton_.Require(name + (sign < 0 ? 'L' : 'R'), source);
  };
  Side side{sign,           bone("arm"),   bone("forearm"), bone("hand"),
            bone("weapon"), bone("thigh"), bone("shin"),    bone("foot")};
  side.weaponLength = LengthOf(side.weapon, skeleton_, body);
  return side;
}

Vec3 Rig::Joint(const Stance& stance, int bone) const {
  const int parent = skeleton_.bones[bone].parent;
  return parent < 0 ? Offset(bone) : stance[parent].position + stance[parent].rotation * Offset(bone);
}

void Rig::Attach(Stance& stance, int bone, const Quat& rotation) const {
  stance[bone] = {Joint(stance, bone), rotation};
}

Limb Rig::LimbOf(int middle, int end, bool bendsForward) const {
  return {Length(Offset(middle)), Length(Offset(end)), bendsForward};
}

Vec3 Rig::Ankle(const Side& side, const Vec3& foot) const {
  const Vec3 rest = skeleton_.RestPosition(side.foot);
  // Fits the stance to this figure's hips: a right ankle that rests at x = 0.15 moves the foot out
  // by 0.03. The rest height is added, so a foot at y = 0 is as high as at rest.
  return foot + Vec3(rest.x - kHip * side.sign, rest.y, 0);
}

Vec3 Rig::HandTarget(const Stance& stance, const Side& side, const Vec3& hand) const {
  // Hands are measured from the middle of the chest at shoulder height. An arm of 0.66 gives a
  // factor of 1.1, so 0.5 ahead becomes 0.55.
  const float arm = Length(Offset(side.forearm) + Offset(side.hand)) / kArm;
  const Vec3 shoulder = Offset(side.arm), spread(std::abs(shoulder.x) / kShoulder, arm, arm);
  return stance[chest_].position + stance[chest_].rotation * (kUp * shoulder.y + hand * spread);
}

void Rig::SolveTrunk(Stance& stance, const Pose& pose) const {
  stance[hips_] = {Offset(hips_) + pose.hips, FromEuler(pose.torso * Vec3(0.3f, 0.45f, 0.2f))};
  // Lowers the hips until both ankles are in reach; the second leg starts from what the first one
  // left. A reach of 0.5 with the foot 0.3 to the side allows a height of 0.4, so hips at 0.45
  // sink by 0.05. This comes before the spine, which hangs on the hips.
  for (const auto& [side, foot] : {std::pair(left_, pose.footL), std::pair(right_, pose.footR)}) {
    const Vec3 leg = Joint(stance, side.thigh) - Ankle(side, foot);
    const float length = Length(Offset(side.shin) + Offset(side.foot)) * 0.99f;
    const float highest = std::sqrt(std::max(0.f, length * length - SqrLength(Flat(leg))));
    stance[hips_].position.y -= std::max(0.f, leg.y - highest);
  }
  Attach(stance, spine_, FromEuler(pose.torso * 0.7f));
  Attach(stance, chest_, FromEuler(pose.torso));
  Attach(stance, head_, FromEuler(pose.head + pose.torso * 0.3f));
}

void Rig::SolveLeg(Stance& stance, const Side& side, const Vec3& foot, const Vec3& toe) const {
  const Vec3 target = Ankle(side, foot) - Joint(stance, side.thigh);
  // Carries the knee's direction along with the leg: ahead while the leg hangs, up when it is
  // raised forwards.
  const Vec3 pole = Between(kDown, target) * FromYaw(toe.y) * kForward;
  const Limb::Bend bend = LimbOf(side.shin, side.foot, true).Reach(target, pole);
  Attach(stance, side.thigh, bend.upper);
  Attach(stance, side.shin, bend.lower);
  Attach(stance, side.foot, FromEuler(toe));
}

void Rig::SolveArm(Stance& stance, const Side& side, const Vec3& target, const Quat& blade) const {
  // The elbow of an arm held forward and down points out and back; it is carried along from there.
  const Quat chest = stance[chest_].rotation;
  const Vec3 reach = target - Joint(stance, side.arm);
  const Vec3 pole =
      Between(chest * Vec3(0, -0.6f, 0.8f), reach) * chest * Vec3(0.7f * side.sign, -0.56f, -0.42f);
  const Limb::Bend bend = LimbOf(side.forearm, side.hand, false).Reach(reach, pole);
  Attach(stance, side.arm, bend.upper);
  Attach(stance, side.forearm, bend.lower);
  Attach(stance, side.hand, blade);
}

void Rig::SolveArms(Stance& stance, const Pose& pose) const {
  // The right arm goes first, because the left hand may hold its weapon: a grip.x of 0 leaves the
  // left hand to its own target, 1 puts it on the weapon.
  SolveArm(stance, right_, HandTarget(stance, right_, pose.handR), BladeRotation(pose.bladeR));
  const BonePose& weapon = stance[right_.hand];
  const Vec3 onWeapon = weapon.position + weapon.rotation * kUp * pose.grip.y;
  const Vec3 target = Lerp(HandTarget(stance, left_, pose.handL), onWeapon, pose.grip.x);
  SolveArm(stance, left_, target, Slerp(BladeRotation(pose.bladeL), weapon.rotation, pose.grip.x));
}

float Rig::Clearance(const Stance& stance) const {
  std::vector<float> heights;
  for (const auto& [bone, point] : hull_)
    heights.push_back((stance[bone].position + stance[bone].rotation * point).y);
  // Of 100 faces the seven lowest are passed over. Without faces this is the end, which
  // nth_element accepts, and the result is 0.
  const auto lowest = heights.begin() + static_cast<int>(heights.size() * kSinkingShare);
  std::ranges::nth_element(heights, lowest);
  return heights.empty() ? 0 : *lowest - 0.03f;
}

void Rig::KeepWeaponAboveGround(Stance& stance, const Side& side, const Pose& pose) const {
  BonePose& hand = stance[side.hand];
  const Vec3 blade = hand.rotation * kUp;
  if (side.weaponLength == 0) return;
  // The steepest slope that leaves the tip 0.04 above the ground: a hand at 0.64 and a length of
  // 1.2 give -0.5. A result below -1 returns at the next check, so the root after it stays real.
  const float lowest =
      std::min(0.f, (0.04f - hand.position.y) / (side.weaponLength * pose.sizes[side.weapon].y));
  if (blade.y >= lowest) return;
  const Vec3 raised = Normalized(Flat(blade)) * std::sqrt(1 - lowest * lowest) + kUp * lowest;
  hand.rotation = Between(blade, raised) * hand.rotation;
}

Stance Rig::Solve(const Pose& pose) const {
  Stance stance(skeleton_.bones.size());
  SolveTrunk(stance, pose);
  SolveLeg(stance, left_, pose.footL, pose.toeL);
  SolveLeg(stance, right_, pose.footR, pose.toeR);
  SolveArms(stance, pose);
  TurnWholeBody(stance, pose);
  const Vec3 lift = pose.lift + kDown * (pose.settle.x > 0 ? Clearance(stance) * pose.settle.x : 0);
  for (BonePose& bone : stance) bone.position += lift;
  // Comes after the lift, because it measures from the ground, and before the gear, which takes
  // over its parent's rotation.
  for (const Side& side : {left_, right_}) KeepWeaponAboveGround(stance, side, pose);
  // Gear parents must be numbered before their children. The scale is set last, since Attach
  // replaces the whole entry.
  for (int bone = kBodyBones; bone < std::ssize(stance); ++bone) {
    const int parent = skeleton_.bones[bone].parent;
    Attach(stance, bone, parent < 0 ? kNoRotation : stance[parent].rotation);
    stance[bone].scale = pose.sizes[bone];
  }
  return stance;
}

float LengthOf(int bone, const Skeleton& skeleton, const Triangles& body) {
  // Height above the joint at rest counts as length. A bone without corners gives 0, which
  // KeepWeaponAboveGround takes as nothing to raise.
  const float start = skeleton.RestPosition(bone).y;
  float length = 0;
  ForEachCorner(body, [&](const Corner& corner) {
    if (corner.bone == bone) length = std::max(length, corner.position.y - start);
  });
  return length;
}

}  // namespace fb::bake
