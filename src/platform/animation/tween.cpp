/*
 * Keeps one Tween per object, which MoveAlong restarts and Animate switches off at the end of the
 * curve.
 */
#include "platform/animation/tween.h"

namespace fb {

void Tween::MoveAlong(SceneObject& object, std::initializer_list<Vec3> points, float seconds) {
  Tween& tween = object.Get<Tween>() ? *object.Get<Tween>() : object.Add<Tween>();
  tween.points_[0] = object.Position();
  tween.count_ = 1;
  for (const Vec3& point : points) tween.points_.at(tween.count_++) = point;
  tween.seconds_ = seconds;
  tween.elapsed_ = 0;
  tween.SetEnabled(true);
}

void Tween::Animate() {
  elapsed_ += Time::Delta();
  // A duration of 0 goes straight to 1 and is never divided by.
  const float progress = elapsed_ < seconds_ ? elapsed_ / seconds_ : 1;
  std::array<Vec3, 4> points = points_;
  // Each round blends neighbours and leaves one point fewer, until one remains. From 0 to 10 at
  // progress 0.25, smoothstep gives 0.156 and the object stands at 1.56.
  for (std::size_t left = count_; left > 1; --left) {
    for (std::size_t i = 0; i + 1 < left; ++i)
      points[i] = Lerp(points[i], points[i + 1], glm::smoothstep(0.0f, 1.0f, progress));
  }
  Object().SetPosition(points[0]);
  SetEnabled(progress < 1);
}

}  // namespace fb
