/*
 * Runs a lever from the player's entry to the end of the work it sets off. Entry takes input away
 * and, after half a second, OfferLever prepares the player's walk and shows the panel.
 * StartActiveLever then sets m_startCheck, and EveryFrame polls IsWorkDone until DoneLever brings
 * the UI back. Derived classes supply HandTo and IsWorkDone.
 */
#include "characters/interactive/scripted_lever.h"

#include "characters/player/component_player.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/ui_ingame.h"

namespace fb {

void ScriptedLever::Describe(Description& d) {
  d.Field("m_box", m_box);
  d.Field("m_BoxtriggerCameraShow", m_BoxtriggerCameraShow);
  d.Field("m_BoxtriggerCameraNext", m_BoxtriggerCameraNext);
  d.Field("m_tarGetMove", m_tarGetMove);
  d.Field("m_TypeLever", m_TypeLever);
  d.Field("m_LeverUnlock", m_LeverUnlock);
  d.Method("ButtonLevelEvent", this, &ScriptedLever::ButtonLevelEvent);
}

void ScriptedLever::Check(ContentCheck& check) const {
  check.RequireSet(m_box, "m_box");
  check.RequireSet(m_BoxtriggerCameraShow, "m_BoxtriggerCameraShow");
  check.RequireSet(m_BoxtriggerCameraNext, "m_BoxtriggerCameraNext");
  check.RequireSet(m_tarGetMove, "m_tarGetMove");
}

void ScriptedLever::Lock() {
  Log::Info("Lock");
  m_BoxtriggerCameraNext->SetEnabled(false);
  m_BoxtriggerCameraShow->SetEnabled(false);
}

void ScriptedLever::UnlockLock() {
  Log::Info("Unlock");
  // Entry is ignored until this is set; Lock does not clear it.
  m_LeverUnlock = true;
  m_box->SetEnabled(true);
}

// Its zone goes off in mid-use only when the player has died: the lever must then be there to use again.
void ScriptedLever::WhenDisabled() {
  if (!std::exchange(inUse_, false)) return;
  m_startCheck = false;
  // An OpenDoor lever can be entered again at once; for other types the box stays off until
  // UnlockLock.
  m_box->SetEnabled(m_TypeLever == TypeLever::OpenDoor);
  m_BoxtriggerCameraShow->SetEnabled(false);
}

void ScriptedLever::WhenTriggerEntered(Collider& other) {
  if (!other.HasTag("Player") || !m_LeverUnlock) return;
  // Marks the use before anything else, so that a disabling from here to DoneLever is cleaned up
  // by WhenDisabled.
  inUse_ = true;
  ButtonLevelEvent();
  m_box->SetEnabled(false);
  GuiManager::Instance->Hidecontroll();
  Player::Instance->StopMove(true);
  Run(OfferLever());
}

void ScriptedLever::ButtonLevelEvent() { m_BoxtriggerCameraShow->SetEnabled(true); }

Sequence ScriptedLever::OfferLever() {
  co_await Seconds(0.5f);
  CharacterMoveTargetLever& walk = CharacterMoveTargetLever::OfPlayer();
  // The walk gets its lever, type and target before the panel that starts it appears.
  HandTo(walk);
  walk.m_TypeLever = m_TypeLever;
  walk.m_target = m_tarGetMove;
  UIIngame::Instance()->ShowUILever(true);
}

void ScriptedLever::EveryFrame() {
  // IsWorkDone is not asked before the lever is worked, when nothing has yet begun to move.
  if (m_startCheck && IsWorkDone()) DoneLever();
}

void ScriptedLever::DoneLever() {
  // Clearing m_startCheck keeps this from running again next frame.
  m_startCheck = inUse_ = false;
  UIIngame::Instance()->ShowUI();
  UIIngame::Instance()->ShowUILever(false);
  m_BoxtriggerCameraNext->SetEnabled(true);
  m_BoxtriggerCameraShow->SetEnabled(false);
}

}  // namespace fb
