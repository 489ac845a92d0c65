// Small components that go with the play camera.
#pragma once

#include <array>
#include <optional>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace fb {

class FadingModel;

/// Outlines the player while scenery hides it from the camera.
class CameraFadingObstacles : public Component {
 public:
  void Describe(Description& d) override;
  void EveryFrame() override;

  /// Makes what hides the player see-through.
  void FadeObject();

  LayerMask m_layercast{0};
  Ref<SceneObject> m_target;
  Ref<SceneObject> m_curentObj;
  bool m_Faded = false;
  Ref<FadingModel> m_CurrentModel;
  std::optional<RayHit> hit;
};

/// Keeps the listener turned like the camera, so that left on the screen is left in the ear.
class AudioListenerBehaviour : public Component {
 public:
  void WhenStarted() override;
  void AfterFrame() override { Object().SetRotation(CameraTransform->Rotation()); }

  Ref<SceneObject> CameraTransform;
};

/// A camera height that follows how near the enemies are.
class CameraTargetAttributes : public Component {
 public:
  enum class E_HeightType { E_CALM, E_ENEMIES_ARE_FAR, E_ENEMIES_ARE_NEAR };

  void Describe(Description& d) override;
  void WhenStarted() override { CurrentHeightOffset = HeightOffset.front(); }
  void EveryFrame() override;

  void ReSpawn(SceneObject& spawn);

  std::array<float, 3> HeightOffset{11, 9, 7};
  E_HeightType HeightType = E_HeightType::E_CALM;
  float DistanceModifier = 1;
  float VelocityLookAhead = 0.15f;
  Vec2 MaxLookAhead{3, 3};
  /// Units a second.
  float HieghtSpeed = 1;
  float CurrentHeightOffset = 0;
};

}  // namespace fb
