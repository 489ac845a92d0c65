#include "game/fade_camera.h"

#include "characters/interactive/character_move_target_lever.h"
#include "game/load_next_level.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"

namespace fb {
namespace {

constexpr float kCoveredAlpha = 0.92f;
constexpr float kClearAlpha = 0.1f;

}  // namespace

void ScreenFade::Describe(Description& d) {
  d.Field("m_fadeImage", m_fadeImage);
  d.Field("m_speedFade", m_speedFade);
  d.Field("m_colorFade", m_colorFade);
}

void ScreenFade::Check(ContentCheck& check) const {
  check.RequireSet(m_fadeImage, "m_fadeImage");
  check.Require(m_speedFade > 0, "m_speedFade must be above 0");
}

void ScreenFade::EveryFrame() {
  if (m_StartFadeOut) {
    SetAlpha(m_colorFade.a - m_speedFade);
    if (m_colorFade.a <= kClearAlpha) FadeDoneOut();
  } else if (m_StartFadeIn) {
    SetAlpha(m_colorFade.a + m_speedFade);
    if (m_colorFade.a >= kCoveredAlpha) FadeDoneIn();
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

// A fade that is to cover goes on from a veil that is already up, rather than uncover the scene for a moment.
void ScreenFade::Begin(bool covering) {
  const float from = Object().IsActive() ? m_colorFade.a : 0;
  Object().SetActive(true);
  SetAlpha(covering ? from : 1);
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
