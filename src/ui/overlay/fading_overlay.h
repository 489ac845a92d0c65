#pragma once

#include "platform/scene/component.h"
#include "ui/sprites/sprite_ui.h"

namespace fb {

class AudioSource;

/// A screen of sprites in front of one that covers the scene. Fading in uncovers the scene; a new fade
/// replaces the running one.
class FadingOverlay : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void AfterFrame() override;

  void FadeIn() { FadeIn(fadeDuration); }
  void FadeIn(float duration, float to = 0) { BeginFade(duration, to, -1); }
  void FadeOut() { FadeOut(fadeDuration); }
  void FadeOut(float duration, float to = 1) { BeginFade(duration, to, 1); }
  /// At once.
  void SetFadeOut(float level);
  /// How much of the screen the fade hides as drawn: 0 is clear and 1 black.
  float Covering() const;

  Ref<SpriteUI> DefaultSpriteUI;
  float startAlpha = 1;
  /// Scaled seconds.
  float fadeDuration = 1;
  bool fadeIntoScene = true;
  /// 0 is clear and 1 covered.
  float currentAlpha = 1;
  Color alphaColor;
  Ref<SpriteGameUI> Fade;
  Ref<AudioSource> Audio;

 protected:
  void AddFade(const AtlasCell& cell);

 private:
  void BeginFade(float duration, float to, float direction);
  void DrawFade();

  float currentDuration = 0;
  float fadeDirection = -1;
  float targetAlpha = 0;
  float alphaDifference = 0;
};

}  // namespace fb
