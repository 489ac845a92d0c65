/*
 * Writes the arena's round texts, shows its banners and fades the controls. FadeControls only sets
 * a direction and raises m_StareFade; EveryFrame then moves the alpha until it reaches an end. The
 * banners run as sequences of their own, apart from that fade.
 */
#include "ui/play/arena_ui.h"

#include "game/fade_camera.h"
#include "game/game.h"
#include "game/progression/manager_player_pref.h"
#include "platform/scene/content_check.h"
#include "platform/storage/settings.h"
#include "platform/widgets/group.h"
#include "platform/widgets/text.h"
#include "ui/show_notice.h"

namespace fb {
namespace {

// Waves count from 0 and the screen from 1, so wave 0 reads "Round 1".
std::string RoundText(int wave) { return fmt::format("Round {}", wave + 1); }

}  // namespace

void ArenaUI::Describe(Description& d) {
  d.Field("m_txtRoundCurrent", m_txtRoundCurrent);
  d.Field("m_txtBestRound", m_txtBestRound);
  d.Field("m_txtStatrRound", m_txtStatrRound);
  d.Field("m_FadeCamera", m_FadeCamera);
  d.Field("m_GroupControll", m_GroupControll);
  d.Field("m_paneNotificationStarROund", m_paneNotificationStarROund);
}

void ArenaUI::Check(ContentCheck& check) const {
  check.RequireSet(m_txtRoundCurrent, "m_txtRoundCurrent");
  check.RequireSet(m_txtBestRound, "m_txtBestRound");
  check.RequireSet(m_txtStatrRound, "m_txtStatrRound");
  check.RequireSet(m_FadeCamera, "m_FadeCamera");
  check.RequireSet(m_GroupControll, "m_GroupControll");
  check.RequireSet(m_paneNotificationStarROund, "m_paneNotificationStarROund");
}

// The plate names the wave that is about to start, so that it is not blank while the first one comes on.
void ArenaUI::WhenCreated() {
  Published::WhenCreated();
  m_txtBestRound->text = fmt::format(" Best: {}", Settings::GetInt(ManagerPlayerPref::BestRoundArena));
  m_txtRoundCurrent->text = RoundText(Game::Instance->CurrentSurvivalRound);
}

void ArenaUI::EveryFrame() {
  if (!m_StareFade) return;
  float& alpha = m_GroupControll->alpha;
  // The step is per frame, not per second: at 0.04 a full fade takes about 25 frames.
  alpha = Clamp01(alpha + m_SpeedFade);
  // Clamping makes the alpha land on exactly 0 or 1, and that ends the fade.
  m_StareFade = alpha > 0 && alpha < 1;
}

void ArenaUI::UpdateStartRound(int wave) {
  m_txtStatrRound->text = m_txtRoundCurrent->text = RoundText(wave);
  // Stored counted from 1, so WhenCreated can print it as it is.
  Settings::RaiseInt(ManagerPlayerPref::BestRoundArena, wave + 1);
  Run(ShowNotice(m_paneNotificationStarROund, 1));
}

void ArenaUI::HudRoundClear() {
  m_txtStatrRound->text = "Round Clear";
  Run(ShowNotice(m_paneNotificationStarROund, 2));
}

void ArenaUI::FadeControls(bool in) {
  // Switched at once, ahead of the alpha, so controls that are fading out no longer take presses.
  m_GroupControll->interactable = in;
  m_SpeedFade = in ? 0.04f : -0.04f;
  m_StareFade = true;
}

}  // namespace fb
