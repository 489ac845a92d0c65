#pragma once

#include <array>

#include "platform/math/math.h"

namespace fb {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection = Mat4(1)) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May say yes to a box just outside a corner.
  bool Touches(const Box& box) const {
    for (const Vec4& plane : planes_) {
      if (Dot(plane, box.center) + Dot(glm::abs(Vec3(plane)), box.size) / 2 + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace fb
