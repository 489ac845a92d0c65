/*
 * Runs the pause panel, the death popup and the ways out of a play scene. PauseGame and Resume
 * both go through SetOpen, which keeps time, panel, invulnerability and movement in step. The
 * exits set the time scale back themselves, because they can be taken while the game is paused.
 * The two upgrade exits also raise m_isUgradeChoose, which is cleared again on creation.
 */
#include "ui/play/ui_pause.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/loadingscene.h"
#include "game/mission.h"
#include "game/progression/manager_player_pref.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/widgets/popup.h"
#include "services/ads/manager_ads.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/ui_ingame.h"

namespace fb {

void UIPause::Describe(Description& d) {
  d.Field("m_PanelPause", m_PanelPause);
  d.Field("m_PopupDeath", m_PopupDeath);
  d.Method("PauseGame", this, &UIPause::PauseGame);
  d.Method("Resume", this, &UIPause::Resume);
  d.Method("ExitGame", this, &UIPause::ExitGame);
  d.Method("ChooseUpgrade", this, &UIPause::ChooseUpgrade);
  d.Method("ExitArenaGame", this, &UIPause::ExitArenaGame);
  d.Method("ChooseUpgradeArena", this, &UIPause::ChooseUpgradeArena);
  d.Method("ReplayGame", this, &UIPause::ReplayGame);
  d.Method("ShowPopup", this, &UIPause::ShowPopup);
  d.Method("HidePopup", this, &UIPause::HidePopup);
}

void UIPause::Check(ContentCheck& check) const {
  check.RequireSet(m_PanelPause, "m_PanelPause");
  check.RequireSet(m_PopupDeath, "m_PopupDeath");
}

void UIPause::WhenCreated() {
  Published::WhenCreated();
  m_isUgradeChoose = false;
}

void UIPause::WhenStarted() {
  AudioListener::volume = Settings::GetInt(ManagerPlayerPref::Sound) != 0 ? 1 : 0;
  // Remembered before anything changes it: a replay sets the popup's alpha to 0, and
  // ShowNotificationDeath restores it from here.
  deathShade_ = m_PopupDeath->overlay;
}

void UIPause::PauseGame() {
  SetOpen(true);
  // Not every scene need have a UIIngame, so the controls fade only where there is one.
  if (UIIngame::Instance()) UIIngame::Instance()->m_ObjectControll->FadeOut();
  if (ManagerAds::Instance()) ManagerAds::Instance()->CrossAds();
}

void UIPause::Resume() {
  SetOpen(false);
  if (UIIngame::Instance()) UIIngame::Instance()->m_ObjectControll->FadeIn();
}

void UIPause::SetOpen(bool open) {
  Time::SetScale(open ? 0 : 1);
  m_PanelPause->SetActive(open);
  // Set to false on closing whatever it was before, so invulnerability from another source would
  // end here.
  Player::Instance->Owner->BlackBoard.Invulnerable = open;
  Player::Instance->StopMove(open);
}

void UIPause::ExitGame() {
  // Pausing left the scale at 0, and without this the next scene would begin with time standing
  // still.
  Time::SetScale(1);
  Loadingscene::LeadTo(kMenuScene);
}

void UIPause::ChooseUpgrade() {
  ExitGame();
  m_isUgradeChoose = true;
}

void UIPause::ExitArenaGame() {
  Time::SetScale(1);
  Scenes::Load("ScoreScreen");
}

void UIPause::ChooseUpgradeArena() {
  ExitArenaGame();
  m_isUgradeChoose = true;
}

// Can come from the pause panel or from the death popup. Resume undoes the pause first, so the
// mission restarts with time running and the player able to move.
void UIPause::ReplayGame() {
  if (IsOpen()) Resume();
  if (m_PopupDeath->IsShown()) HandTheShadeToTheFade();
  Mission::Instance->RelpayGame();
}

// The fade to black starts from the shade's darkness and the shade goes at once, while the panel springs
// away: were the shade to fade with the panel over a fade that starts from clear, the world would brighten
// for a fifth of a second before it darkens.
void UIPause::HandTheShadeToTheFade() {
  // The alpha has to be read before the next line clears it.
  GuiManager::Instance->SetFadeOut(m_PopupDeath->overlay.a);
  m_PopupDeath->overlay.a = 0;
}

void UIPause::ShowNotificationDeath() {
  // After a replay the shade's alpha is still 0, and a second death would show the popup without
  // it.
  m_PopupDeath->overlay = deathShade_;
  ShowPopup(m_PopupDeath);
}

void UIPause::ShowPopup(Ref<Popup> popup) {
  if (popup) popup->Show();
}

void UIPause::HidePopup(Ref<Popup> popup) {
  if (popup) popup->Hide();
}

}  // namespace fb
