#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class CharacterMoveTargetLever;
class Image;

/// A full-screen image that fades in to cover the scene and out again. Starting one way stops the other.
class ScreenFade : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void EveryFrame() override;

  virtual void FadeIn();
  virtual void FadeOut();
  virtual void FadeDoneIn() { m_StartFadeIn = m_StartFadeOut = false; }
  void FadeDoneOut();
  /// Stays covered for a moment, then fades out.
  Sequence FadNext();

  Ref<Image> m_fadeImage;
  bool m_StartFadeIn = false;
  bool m_StartFadeOut = false;
  /// Alpha a frame, whatever the time scale.
  float m_speedFade = 0.03f;
  bool m_FadeDone = false;
  Color m_colorFade = kBlack;

 private:
  void Begin(bool covering);
  void SetAlpha(float alpha);
};

/// The fade behind which the player is teleported or the level ends.
class FadeCamera : public ScreenFade {
 public:
  enum class TypeFadeCamera { Teleport, EndMap };

  void Describe(Description& d) override;

  void FadeIn() override;
  void FadeOut() override;
  void FadeDoneIn() override;
  void LoadNewLv();

  bool LastMission = false;
  std::string NextLevel;
  TypeFadeCamera m_type = TypeFadeCamera::Teleport;
  Ref<CharacterMoveTargetLever> m_TelePort;
};

/// The fade between the arena's waves.
class FadeCameraArena : public ScreenFade {};

}  // namespace fb
