#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

class Animator;
class SensorEyes;

/// The volume that stops the player and turns the camera to a boss for its entrance.
class IntroMiniBoss : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenDisabled() override;
  void WhenTriggerEntered(Collider& other) override;

  void StartShowBoss();
  void ShowDone();

  Ref<Collider> m_thisCollider;
  Ref<Collider> m_CameraTrigger;
  Ref<Collider> m_CameraTrigger_ShowBoss;
  bool m_startIntro = false;
  bool m_Done = false;

 private:
  Sequence IEShowBoss();

  bool showing_ = false;
};

/// A boss's entrance. Its eyes stay shut until it is over.
class CompomentIntro : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  void ShowIntro();
  bool IsShowing() const { return showing_ && Object().IsActive(); }

  std::vector<std::string> m_ListClipIntro;
  Ref<Animator> m_aim;
  Ref<SensorEyes> m_Eyesboss;
  bool m_startIntro = false;
  Ref<IntroMiniBoss> m_bossintro;

 private:
  Sequence IntroDone(float clipSeconds);

  bool showing_ = false;
};

}  // namespace fb
