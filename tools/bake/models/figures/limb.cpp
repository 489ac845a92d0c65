/*
 * Finds the two rotations of a limb from the triangle that its bones form with the distance to the
 * target.
 */
#include "bake/models/figures/limb.h"

#include <algorithm>
#include <cmath>

namespace fb::bake {

Limb::Bend Limb::Reach(const Vec3& target, const Vec3& pole) const {
  // Kept short of both extremes, so that the bones can form a triangle and the root below stays
  // real.
  const float distance = std::clamp(Length(target), std::abs(upper - lower) + 0.01f, upper + lower - 0.001f);
  const Vec3 along = Normalized(target), hinge = Normalized(Cross(pole, along));
  // Bones of 0.4 and 0.3 with a distance of 0.5 put the joint 0.32 along and 0.24 aside.
  const float toJoint = (distance * distance + upper * upper - lower * lower) / (2 * distance);
  const Vec3 joint = along * toJoint + Cross(along, hinge) * std::sqrt(upper * upper - toJoint * toJoint);
  const auto pointing = [&](const Vec3& direction) {
    return LookRotation(Cross(bendsForward ? hinge : -hinge, -direction), -direction);
  };
  return {pointing(Normalized(joint)), pointing(Normalized(along * distance - joint))};
}

}  // namespace fb::bake
