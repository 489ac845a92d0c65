#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

class MeshRenderer;

/// A creature that wanders between way points.
class DragondMove : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override { m_target = m_listTarget.at(0); }
  void EveryFrame() override;

  bool m_StartMove = false;
  std::vector<Ref<SceneObject>> m_listTarget;
  Ref<SceneObject> m_target;
  /// Units a second.
  float m_speedmove = 0;
};

/// Turns its object, in degrees a second, while it can be seen.
class RotateObject : public Component {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void EveryFrame() override;

  float RotationSpeedX = 0;
  float RotationSpeedY = 0;
  float RotationSpeedZ = 0;
  Ref<MeshRenderer> Mesh;
};

/// Pulses its object's scale while it can be seen.
class ScaleAnimationOnObject : public Component {
 public:
  enum class Scaletype { Coserp, Sinerp };

  void Describe(Description& d) override;
  void WhenCreated() override { Center = Object().LocalScale(); }
  void WhenStarted() override;
  void EveryFrame() override;

  Vec3 ScalePeek{2, 2, 2};
  Scaletype Type = Scaletype::Sinerp;
  /// Half pulses a second.
  float Speed = 1;
  Ref<MeshRenderer> Mesh;
  Vec3 Center{};
  float ScaleTime = 0;
};

/// One straight step of at most `speed` times the frame's length, facing the way without tilting.
void WalkTowards(SceneObject& walker, const Vec3& target, float speed);

}  // namespace fb
