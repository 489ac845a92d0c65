// Left-handed, +Y up, +Z forward; a yaw of 90 degrees faces +X. Angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// The parameter is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Straight interpolation along the shorter way, normalised.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Never overshoots.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline float SqrLength(const Vec3& v) { return Dot(v, v); }
inline float Length(const Vec3& v) { return glm::length(v); }
inline float Length(const Vec2& v) { return glm::length(v); }
inline float Distance(const Vec3& a, const Vec3& b) { return Length(a - b); }
/// The vector without its height.
inline Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }
bool IsFinite(const Vec3& v);

/// The zero vector stays zero, and a broken rotation becomes the identity.
Vec3 Normalized(const Vec3& v);
Vec2 Normalized(const Vec2& v);
Quat Normalized(const Quat& q);

/// 0 to 180; 0 when either vector is zero.
float Angle(const Vec3& a, const Vec3& b);
float Angle(const Quat& a, const Quat& b);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Roll (z) first, then pitch (x, positive looks down), then yaw (y).
Quat FromEuler(const Vec3& degrees);
inline Quat FromYaw(float degrees) { return AngleAxis(degrees, kUp); }
/// 0 to 360.
float YawOf(const Quat& rotation);
/// The identity for the zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
inline Quat Inverse(const Quat& q) { return {q.w, -q.x, -q.y, -q.z}; }

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// A box along the axes.
struct Box {
  Vec3 center{};
  Vec3 size{};

  static Box FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, max - min}; }
  Vec3 Min() const { return center - size * 0.5f; }
  Vec3 Max() const { return center + size * 0.5f; }
  bool Contains(const Vec3& point) const;
  /// The smallest box along the axes around the transformed box.
  Box Transformed(const Mat4& matrix) const;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;
};

/// Bit n stands for object layer n.
struct LayerMask {
  unsigned bits = ~0u;

  constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
};

}  // namespace fb
