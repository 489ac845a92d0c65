/*
 * Shapes the weight with a curve and leaves the blending to Lerp, and measures points against a
 * line by projection.
 */
#include "characters/mathfx.h"

#include <cmath>

namespace fb::Mathfx {

float Hermite(float start, float end, float value) {
  // A value of 0.25 gives a weight of 0.156, 0.5 gives 0.5, and 1.5 falls back to 0.
  return Lerp(start, end, value * value * (3 - 2 * value));
}

Vec3 Hermite(const Vec3& start, const Vec3& end, float value) {
  return Lerp(start, end, Hermite(0.0f, 1.0f, value));
}

float Sinerp(float start, float end, float value) { return Lerp(start, end, std::sin(value * kPi * 0.5f)); }

Vec3 Sinerp(const Vec3& start, const Vec3& end, float value) {
  return Lerp(start, end, Sinerp(0.0f, 1.0f, value));
}

Vec3 NearestPoint(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point) {
  const Vec3 direction = Normalized(lineEnd - lineStart);
  // Direction has unit length, so the dot product is the distance along the line.
  return lineStart + direction * Dot(point - lineStart, direction);
}

float DistanceFromPointToVector(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point) {
  return Distance(point, NearestPoint(lineStart, lineEnd, point));
}

}  // namespace fb::Mathfx
