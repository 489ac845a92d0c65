#include "game/fade_camera.h"

#include "characters/interactive/character_move_target_lever.h"
#include "game/load_next_level.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"

namespace fb {

void ScreenFade::Describe(Description& d) {
  d.Field("m_fadeImage", m_fadeImage);
  d.Field("m_speedFade", m_speedFade);
  d.Field("m_colorFade", m_colorFade);
}

void ScreenFade::Check(ContentCheck& check) const {
  check.RequireSet(m_fadeImage, "m_fadeImage");
  check.Require(m_speedFade > 0, "m_speedFade must be above 0");
}

// A veil runs all the way, to black and to clear: stopping short of either end would leave a step of a tenth
// for the next fade, or for the veil's going, to take in one frame.
void ScreenFade::EveryFrame() {
  if (m_StartFadeOut) {
    SetAlpha(m_colorFade.a - m_speedFade);
    if (m_colorFade.a <= 0) FadeDoneOut();
  } else if (m_StartFadeIn) {
    SetAlpha(m_colorFade.a + m_speedFade);
    if (m_colorFade.a >= 1) FadeDoneIn();
  }
}

void ScreenFade::FadeIn() { Begin(true); }
void ScreenFade::FadeOut() { Begin(false); }

void ScreenFade::FadeDoneOut() {
  m_StartFadeIn = m_StartFadeOut = false;
  Object().SetActive(false);
}

Sequence ScreenFade::FadNext() {
  co_await Seconds(1.5f);
  FadeOut();
}

// A fade goes on from a veil that is already up, either way, rather than flash the scene or black for a
// frame.
void ScreenFade::Begin(bool covering) {
  const float from = Object().IsActive() ? m_colorFade.a : covering ? 0 : 1;
  Object().SetActive(true);
  SetAlpha(from);
  m_StartFadeIn = covering;
  m_StartFadeOut = !covering;
}

void ScreenFade::SetAlpha(float alpha) {
  m_colorFade.a = Clamp01(alpha);
  m_fadeImage->color = m_colorFade;
}

void FadeCamera::Describe(Description& d) {
  ScreenFade::Describe(d);
  d.Field("LastMission", LastMission);
  d.Field("NextLevel", NextLevel);
  d.Field("m_type", m_type);
  d.Field("m_TelePort", m_TelePort);
}

void FadeCamera::FadeIn() {
  m_speedFade = 0.03f;
  ScreenFade::FadeIn();
}

void FadeCamera::FadeOut() {
  m_speedFade = 0.02f;
  ScreenFade::FadeOut();
}

void FadeCamera::FadeDoneIn() {
  ScreenFade::FadeDoneIn();
  if (m_type == TypeFadeCamera::EndMap) return LoadNewLv();
  if (!m_TelePort) return;
  Run(FadNext());
  m_TelePort->TeleportDone();
}

void FadeCamera::LoadNewLv() { Run(LeaveLevel(NextLevel, LastMission, 0)); }

}  // namespace fb
