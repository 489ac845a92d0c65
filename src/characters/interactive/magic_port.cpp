/*
 * Brings up the portal and walks the player into it. StartMagicPort takes control away and runs
 * Appear, which starts the dissolve; the base class calls WhenDissolved at its end, and WalkIn
 * then starts the walk. With one material, speed 0.1 and a slice of 1, the walk begins 1.3 + 10 +
 * 2 = 13.3 seconds after the start.
 */
#include "characters/interactive/magic_port.h"

#include "characters/player/component_player.h"
#include "game/camera/camera_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/content_check.h"
#include "services/ads/manager_ads.h"
#include "ui/play/ui_ingame.h"

namespace fb {

void MagicPort::Describe(Description& d) {
  DissolveObject::Describe(d);
  d.Field("m_TypeLever", m_TypeLever);
  d.Field("m_effectport", m_effectport);
  d.Field("m_CameraTrigger", m_CameraTrigger);
  d.Field("m_CameraTrigger_Showport", m_CameraTrigger_Showport);
  d.Field("m_movetarget", m_movetarget);
  d.Field("m_movetarget2", m_movetarget2);
  d.Field("m_listColliderHide", m_listColliderHide);
}

void MagicPort::Check(ContentCheck& check) const {
  DissolveObject::Check(check);
  check.RequireSet(m_effectport, "m_effectport");
  check.RequireSet(m_CameraTrigger, "m_CameraTrigger");
  check.RequireSet(m_CameraTrigger_Showport, "m_CameraTrigger_Showport");
  check.RequireSet(m_movetarget, "m_movetarget");
  check.RequireSet(m_movetarget2, "m_movetarget2");
}

void MagicPort::StartMagicPort() {
  for (const Ref<Collider>& collider : m_listColliderHide) collider->SetEnabled(false);
  ManagerAds::Instance()->ShowAdsFull();
  Player::Instance->StopMove(true);
  UIIngame::Instance()->HideUI();
  Run(Appear());
}

Sequence MagicPort::Appear() {
  co_await Seconds(1.3f);
  dissolve = true;
  // The camera looks at the portal while it appears; WalkIn turns it back to the player.
  CameraBehaviour::Instance->TargetTransform = &Object();
  m_CameraTrigger_Showport->SetActive(true);
}

void MagicPort::WhenDissolved() {
  m_effectport->Play();
  Run(WalkIn());
}

Sequence MagicPort::WalkIn() {
  CharacterMoveTargetLever& walk = CharacterMoveTargetLever::OfPlayer();
  co_await Seconds(1);
  CameraBehaviour::Instance->TargetTransform = &walk.Object();
  m_CameraTrigger->SetActive(true);
  co_await Seconds(1);
  // All three must be in place before SetEnabled, which sets the walk going.
  walk.m_TypeLever = m_TypeLever;
  walk.m_target = m_movetarget;
  walk.m_target2 = m_movetarget2;
  walk.SetEnabled(true);
}

}  // namespace fb
