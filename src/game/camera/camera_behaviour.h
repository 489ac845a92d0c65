#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class Animator;
class Camera;
class CameraOffsetBehaviour;

/// The rig that follows the player; the main camera is its child. It also owns the slow motion and the zoom
/// of a critical hit, and so writes the time scale after every frame of play.
class CameraBehaviour : public Component {
 public:
  static inline Ref<CameraBehaviour> Instance;

  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override;
  void AfterFrame() override;

  /// Makes the player invulnerable until InterpolateScaleFovBack, which can be called by name.
  void InterpolateTimeScale(float newTimeScale, float inTime);
  void InterpolateFov(float newFov, float inTime);
  void InterpolateScaleFovBack();
  void InterpolateBlur(float /*newBlur*/, float /*inTime*/) {}

  /// Plays a clip of the rig, if it has one of that name. An overriding clip suspends the following.
  void PlayCameraAnim(const std::string& animName, bool overrideBehaviour, bool fade);
  void BigInjuryShake();
  void ComboShake(int /*comboLevel*/) {}

  /// Jumps to where following would end up.
  void Reset();
  void Activate(const Vec3& pos, const Vec3& lookAt);
  /// Ends a camera clip and looks at the player again.
  void ReturnToPlayer();

  Ref<SceneObject> Target;
  Ref<Animator> ParentAnimation;
  Ref<CameraOffsetBehaviour> Offset;
  /// The sprite overlay's camera.
  Ref<Camera> m_CameraUI;
  /// What the camera looks at.
  Ref<SceneObject> TargetTransform;
  /// The level time until which following is suspended.
  float DisabledTime = 0;

  // The zoom, in degrees and scaled seconds
  float CurrentFovTime = 0;
  float FovTime = 0;
  float FovStart = 0;
  float FovCameraEnd = 0;
  float CurrentCameraFov = 0;
  /// No zoom is running.
  bool FovCameraOk = true;
  float BaseFov = 0;

  // The slow motion, which slows itself down too
  float CurrentShiftTime = 0;
  float ShiftTime = 0;
  float TimeScaleStart = 0;
  float TimeScaleEnd = 0;
  float TimeScaleCurrent = 1;
  /// No change of the time scale is running.
  bool ShiftOk = true;

 private:
  void StepFovAndTimeScale();
  Vec3 LookPoint() const;
  Sequence FadeInOutAndCameraPlay(std::string animName);
  Sequence FadeInOutAndCameraPlayEnd(float delay);
};

}  // namespace fb
