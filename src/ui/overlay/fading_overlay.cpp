/*
 * Fades the screen by changing the alpha of one screen-sized sprite. BeginFade only records where
 * to go and how fast; AfterFrame moves currentAlpha and redraws. Until AddFade has made the
 * sprite, the alpha still advances but nothing is drawn.
 */
#include "ui/overlay/fading_overlay.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/content_check.h"
#include "ui/overlay/gui_element_data.h"
#include "ui/overlay/sprite_changes.h"

namespace fb {

void FadingOverlay::Describe(Description& d) {
  d.Field("DefaultSpriteUI", DefaultSpriteUI);
  d.Field("startAlpha", startAlpha);
  d.Field("fadeDuration", fadeDuration);
  d.Field("fadeIntoScene", fadeIntoScene);
  d.Field("alphaColor", alphaColor);
}

void FadingOverlay::Check(ContentCheck& check) const {
  check.RequireSet(DefaultSpriteUI, "DefaultSpriteUI");
  check.RequireSet(Object().Get<AudioSource>(), "an AudioSource on its object");
}

void FadingOverlay::WhenCreated() { Audio = Object().Get<AudioSource>(); }

void FadingOverlay::AfterFrame() {
  // Positive while the target lies ahead: fading in from 0.3 to 0 gives (0 - 0.3) * -1 = 0.3. At
  // the target or past it, the fade stops.
  if ((targetAlpha - currentAlpha) * fadeDirection > 0) {
    // A duration of zero covers the whole distance in one frame.
    const float share = currentDuration > 0 ? Time::Delta() / currentDuration : 1;
    currentAlpha = Clamp01(currentAlpha + alphaDifference * fadeDirection * share);
  }
  DrawFade();
}

void FadingOverlay::SetFadeOut(float level) {
  // Setting both values also ends a running fade.
  currentAlpha = targetAlpha = level;
  DrawFade();
}

float FadingOverlay::Covering() const { return Fade && !Fade->hidden() ? currentAlpha : 0; }

void FadingOverlay::AddFade(const AtlasCell& cell) {
  Fade = &DefaultSpriteUI->AddElement({}, {Screen::Width(), Screen::Height()}, GuiDepth::kFade, cell);
  Fade->SetColor(alphaColor.WithAlpha(currentAlpha));
}

void FadingOverlay::BeginFade(float duration, float to, float direction) {
  currentDuration = duration;
  targetAlpha = to;
  // The distance is fixed at the start, so going from 0.25 to 1 in 2 seconds adds 0.375 a second.
  // A target on the wrong side gives 0 and no movement.
  alphaDifference = Clamp01((to - currentAlpha) * direction);
  fadeDirection = direction;
}

void FadingOverlay::DrawFade() {
  if (!Fade) return;
  if (const Color color = alphaColor.WithAlpha(currentAlpha); color != Fade->color) Fade->SetColor(color);
  // A fully clear sprite is hidden, not drawn at zero alpha.
  SetShown(Fade, currentAlpha != 0);
}

}  // namespace fb
