#pragma once

#include "platform/math/math.h"

/// Eased interpolation. The curve is applied before the clamp, so a value above 1 turns back.
namespace fb::Mathfx {

/// Starts and ends gently.
float Hermite(float start, float end, float value);
Vec3 Hermite(const Vec3& start, const Vec3& end, float value);
/// Starts at full speed and ends gently.
float Sinerp(float start, float end, float value);
Vec3 Sinerp(const Vec3& start, const Vec3& end, float value);

/// Both take the unbounded line through the two points.
Vec3 NearestPoint(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point);
float DistanceFromPointToVector(const Vec3& lineStart, const Vec3& lineEnd, const Vec3& point);

}  // namespace fb::Mathfx
