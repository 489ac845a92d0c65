/*
 * Holds the vector, rotation and box functions, and settles degenerate input by normalizing: a
 * vector without a direction becomes zero and a broken rotation the identity. The functions that
 * build rotations rely on this, and LookRotation tests for the zero vector to choose another axis.
 */
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace fb {
namespace {

/// Below this length a vector has no usable direction.
constexpr float kTiny = 1e-5f;

template <class V>
V UnitOrZero(const V& v) {
  const float length = glm::length(v);
  return length > kTiny && std::isfinite(length) ? v / length : V(0);
}

// Rounding can push a cosine just past 1, where acos would give NaN.
float ArcCosDegrees(float cosine) { return Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))); }

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation, so a negative dot product flips the target's sign to blend
  // along the shorter way.
  return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
  // From 10 towards 4 in steps of 2.5 gives 7.5, then 5, then exactly 4.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

bool IsFinite(const Vec3& v) { return std::isfinite(v.x + v.y + v.z); }

Vec3 Normalized(const Vec3& v) { return UnitOrZero(v); }
Vec2 Normalized(const Vec2& v) { return UnitOrZero(v); }

Quat Normalized(const Quat& q) {
  const float length = glm::length(q);
  return length > kTiny && std::isfinite(length) ? q / length : kNoRotation;
}

float Angle(const Vec3& a, const Vec3& b) {
  if (Length(a) <= kTiny || Length(b) <= kTiny) return 0;
  // atan2 stays exact near 0 and 180 degrees, where acos loses digits, and needs no unit vectors.
  return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
  const float cosine = std::abs(glm::dot(Normalized(a), Normalized(b)));
  // The dot product is the cosine of half the angle, hence the doubling. Angles below about 0.16
  // degrees count as 0, which hides rounding noise.
  return cosine > 1 - 1e-6f ? 0 : 2 * ArcCosDegrees(cosine);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return Normalized(glm::angleAxis(Radians(degrees), Normalized(axis)));
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

float YawOf(const Quat& rotation) {
  Vec3 heading = rotation * kForward;
  // Looking straight down or up, the top of the view tells the heading.
  if (Length(Flat(heading)) <= kTiny) heading = rotation * kUp * -heading.y;
  // With x before z, +Z is 0 and +X is 90; -X comes out as -90 and is returned as 270.
  const float yaw = Degrees(std::atan2(heading.x, heading.z));
  return yaw < 0 ? yaw + 360 : yaw;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(Cross(up, z));
  // Forward runs along `up`, so another axis is needed. For a view straight up or down this one
  // keeps the right side at +X.
  if (x == kZero) x = Normalized(Cross(std::abs(z.z) < 0.9f ? kForward * -z.y : kUp, z));
  if (x == kZero) x = Normalized(Cross(kUp, z));
  return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

bool Box::Contains(const Vec3& point) const {
  // Compares doubled distances with the full size, so the border belongs to the box.
  const Vec3 reach = glm::abs(point - center) * 2.0f;
  return reach.x <= size.x && reach.y <= size.y && reach.z <= size.z;
}

Box Box::Transformed(const Mat4& matrix) const {
  Vec3 extent{};
  // Each turned axis adds its absolute reach: a unit cube turned 45 degrees about Y becomes about
  // 1.41 wide in x and z.
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * size[axis];
  return {Vec3(matrix * Vec4(center, 1)), extent};
}

}  // namespace fb
