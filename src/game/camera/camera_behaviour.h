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
  float CurrentCameraFov = 0;
  float TimeScaleCurrent = 1;
  float BaseFov = 0;

 private:
  /// Eases a value from one end to the other, on scaled time.
  struct Easing {
    void Advance(float& value);

    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
    bool running = false;
  };

  void StepFovAndTimeScale();
  Vec3 LookPoint() const;
  Sequence FadeInOutAndCameraPlay(std::string animName);
  Sequence FadeInOutAndCameraPlayEnd(float delay);

  Easing fov_;
  Easing timeScale_;
};

}  // namespace fb
