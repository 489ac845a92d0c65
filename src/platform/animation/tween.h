#pragma once

#include <array>
#include <initializer_list>

#include "platform/scene/component.h"

namespace fb {

/// Moves its object along a bezier curve, easing in and out.
class Tween : public Component {
 public:
  /// From where the object stands, through up to three control points, to the last of them.
  /// It replaces a move that is under way.
  static void MoveAlong(SceneObject& object, std::initializer_list<Vec3> points, float seconds);

  void Animate() override;

 private:
  std::array<Vec3, 4> points_{};
  std::size_t count_ = 0;
  float seconds_ = 0;
  float elapsed_ = 0;
};

}  // namespace fb
