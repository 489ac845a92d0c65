/*
 * Takes control from the player at once, then hands the walk its targets and starts it 6.5 seconds
 * later.
 */
#include "characters/interactive/lever_teleport.h"

#include "characters/player/component_player.h"
#include "platform/scene/content_check.h"
#include "ui/play/ui_ingame.h"

namespace fb {

void LeverTeleport::Describe(Description& d) {
  d.Field("m_tarGetMove_0", m_tarGetMove_0);
  d.Field("m_tarGetMove", m_tarGetMove);
  d.Field("m_TypeLever", m_TypeLever);
  d.Field("m_LeverUnlock", m_LeverUnlock);
  d.Field("m_PosTele", m_PosTele);
}

void LeverTeleport::Check(ContentCheck& check) const {
  check.RequireSet(m_tarGetMove, "m_tarGetMove");
  check.RequireSet(m_PosTele, "m_PosTele");
}

void LeverTeleport::StartActiveLever() {
  Player::Instance->StopMove(true);
  UIIngame::Instance()->HideUI();
  Run(StartWalk());
}

Sequence LeverTeleport::StartWalk() {
  co_await Seconds(6.5f);
  CharacterMoveTargetLever& walk = CharacterMoveTargetLever::OfPlayer();
  walk.m_PosTeleport = m_PosTele;
  walk.m_TypeLever = m_TypeLever;
  // With m_tarGetMove_0 set the walk goes there first and then to m_tarGetMove; without it
  // m_tarGetMove is the only target, and the null second one tells the walk so.
  walk.m_target = m_tarGetMove_0 ? m_tarGetMove_0 : m_tarGetMove;
  walk.m_target2 = m_tarGetMove_0 ? m_tarGetMove : nullptr;
  walk.SetEnabled(true);
}

}  // namespace fb
