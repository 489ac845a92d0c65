/*
 * Moves a prop by playing an animation clip for each direction. The player's entry leads through
 * Runstate to Ride, and the clip's end callback records the arrival state and calls StateDone,
 * which gives input and UI back and disables the component. m_State thus changes at the end of a
 * ride, not at its start.
 */
#include "characters/interactive/tele_move_object.h"

#include "characters/player/component_player.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"
#include "ui/play/ui_ingame.h"

namespace fb {

void TeleMoveObject::Describe(Description& d) {
  d.Field("m_aim", m_aim);
  d.Field("m_ClipState1", m_ClipState1);
  d.Field("m_clipState2", m_clipState2);
  d.Field("m_clipDefault", m_clipDefault);
  d.Field("m_OnlyState1", m_OnlyState1);
  d.Field("m_StopMoveCollider", m_StopMoveCollider);
}

void TeleMoveObject::Check(ContentCheck& check) const {
  m_aim->CheckClip(check, m_ClipState1);
  m_aim->CheckClip(check, m_clipDefault);
  // A one-way prop never plays the second clip, so it need not have one.
  if (!m_OnlyState1) m_aim->CheckClip(check, m_clipState2);
}

void TeleMoveObject::WhenTriggerEntered(Collider& other) {
  Log::Info("{}", other.Object().name);
  if (other.HasTag("Player")) Runstate();
}

void TeleMoveObject::Runstate() {
  // With m_OnlyState1 set, State2 matches neither branch and a further entry does nothing.
  if (m_State == StateTeleMove::State1) {
    Player::Instance->StopMove(true);
    UIIngame::Instance()->HideUI();
    Ride(m_ClipState1, StateTeleMove::State2);
  } else if (m_State == StateTeleMove::State2 && !m_OnlyState1) {
    Ride(m_clipState2, StateTeleMove::State1);
  }
}

void TeleMoveObject::Ride(const std::string& clip, StateTeleMove arrival) {
  SetStopper(false);
  // The callback runs after Ride has returned, so it holds its own copy of the arrival state.
  m_aim->Play(clip).onEnd = [this, arrival] {
    m_endState = true;
    m_State = arrival;
    StateDone();
  };
}

void TeleMoveObject::StateDone() {
  Player::Instance->StopMove(false);
  UIIngame::Instance()->ShowUI();
  Log::Info("Done roi");
  // The stopper is off during a ride and on once it ends.
  SetStopper(true);
  SetEnabled(false);
}

void TeleMoveObject::Reset() {
  m_State = StateTeleMove::State1;
  SetStopper(false);
  m_aim->Play(m_clipDefault);
  m_endState = false;
}

void TeleMoveObject::SetStopper(bool active) {
  if (m_StopMoveCollider) m_StopMoveCollider->SetActive(active);
}

}  // namespace fb
