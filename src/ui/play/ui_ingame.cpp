/*
 * Shows or hides a play scene's canvas along with the joystick, and swaps the controls for the
 * lever panel. The lever comes in through a delayed sequence, the way back is immediate.
 */
#include "ui/play/ui_ingame.h"

#include "characters/player/component_player.h"
#include "game/fade_camera.h"
#include "platform/scene/content_check.h"
#include "ui/overlay/gui_manager.h"

namespace fb {

void UIIngame::Describe(Description& d) {
  d.Field("m_ObjectControll", m_ObjectControll);
  d.Field("m_UILever", m_UILever);
  d.Field("m_canvasUI", m_canvasUI);
  d.Field("m_fadeImage", m_fadeImage);
  d.Field("m_ButtonOpoenChest", m_ButtonOpoenChest);
}

void UIIngame::Check(ContentCheck& check) const {
  check.RequireSet(m_ObjectControll, "m_ObjectControll");
  check.RequireSet(m_canvasUI, "m_canvasUI");
}

void UIIngame::HideUI() {
  m_canvasUI->SetActive(false);
  GuiManager::Instance->Hidecontroll();
}

void UIIngame::ShowUI() {
  m_canvasUI->SetActive(true);
  GuiManager::Instance->Showcontroll();
}

void UIIngame::ShowUILever(bool show) {
  // A panel still waiting to come in is called off first; otherwise it would appear after the
  // controls had returned.
  StopSequences("BringInLever");
  if (show) {
    m_ObjectControll->FadeOut();
    return Run(BringInLever(), "BringInLever");
  }
  m_ObjectControll->FadeIn();
  m_UILever->FadeOut();
  Player::Instance->StopMove(false);
}

Sequence UIIngame::BringInLever() {
  co_await Seconds(2);
  // Made active before FadeIn, so that the clip has an active object to play on.
  m_UILever->Object().SetActive(true);
  m_UILever->FadeIn();
}

}  // namespace fb
