/*
 * Ties a fight to the zone on the parent object and opens the way on when it is over. The player
 * entering the trigger volume starts it, the physics steps follow it, and the step on which
 * FollowFight returns true unlocks the exit. The two optional barriers are locked at the start,
 * unlocked at the end and reset by Restart.
 */
#include "game/zones/spawn_zone.h"

#include "ai/agent.h"
#include "characters/interactive/lever_button.h"
#include "characters/interactive/lever_teleport.h"
#include "characters/interactive/magic_port.h"
#include "characters/interactive/pad_lock.h"
#include "characters/player/component_player.h"
#include "game/mission.h"
#include "game/zones/game_zone.h"
#include "platform/scene/content_check.h"

namespace fb {

void ZoneSpawner::Check(ContentCheck& check) const {
  check.Require(ParentZone() != nullptr, "a spawner's parent must be a GameZone");
}

Ref<GameZone> ZoneSpawner::ParentZone() const {
  return Object().Parent() ? Object().Parent()->Get<GameZone>() : nullptr;
}

// Needs WhenCreated to have run and to have found a zone on the parent.
GameZoneBaze& ZoneSpawner::Zone() const { return *MyGameZone; }

void ZoneSpawner::WhenAskingAtPoint(const SpawnPointEnemy& point) {
  Log::Info("{}", EnumName(point.EnemyType));
}

void ZoneSpawner::WhenSpawnedAtPoint(Agent& enemy, const SpawnPointEnemy& point) {
  if (!point.SpawnAnimation.empty()) enemy.PlayAnim(point.SpawnAnimation);
}

void SpawnZone::Describe(Description& d) {
  ZoneSpawner::Describe(d);
  d.Field("m_LastRoundLever", m_LastRoundLever);
  d.Field("SpawnRounds", SpawnRounds);
  d.Field("LockIn", LockIn);
  d.Field("LockOut", LockOut);
  d.Field("m_listLever", m_listLever);
  d.Field("m_magicPort", m_magicPort);
  d.Field("m_Teleport", m_Teleport);
}

void SpawnZone::WhenTriggerEntered(Collider& other) {
  // Walking in counts only in the waiting state, which Restart brings back.
  if (State == E_State::E_WAITING_FOR_START && Player::Is(other)) StartFight();
}

void SpawnZone::EveryPhysicsStep() {
  if (!FollowFight()) return;
  OpenWayOn();
  Mission::Instance->PlayCalmMusic();
  MyGameZone->EnableAllActiveInteraction(true);
}

void SpawnZone::Enable() { WorkBarriers(&PadLock::Unlock); }

void SpawnZone::Restart() {
  // Sequences still under way would otherwise run on into the waiting state.
  StopAllSequences();
  State = E_State::E_WAITING_FOR_START;
  WorkBarriers(&PadLock::Reset);
}

void SpawnZone::StartFight() {
  MyGameZone->EnsureEntered();
  MyGameZone->SetInProgress();
  // Stays off until EveryPhysicsStep sees the end of the fight and switches it on again.
  MyGameZone->EnableAllActiveInteraction(false);
  Log::Info("Spawm Zone");
  StartSpawning(SpawnRounds);
  WorkBarriers(&PadLock::Lock);
  Mission::Instance->PlayActionMusic();
}

void SpawnZone::WhenSpawnedInRound(Agent& enemy, const RoundInfo&, const RoundInfo::SpawnInfo& spawn) {
  Mission::Instance->m_curentZoneSpawnt = this;
  // A later spawn with this mark takes the place of an earlier one.
  if (spawn.WhenKilledStopSpawn) keyEnemy_ = &enemy;
}

void SpawnZone::OpenWayOn() {
  // The lever is tied to the outer barrier: without LockOut it stays as it is.
  if (LockOut && m_listLever) m_listLever->UnlockLock();
  if (LockOut) LockOut->Unlock();
  if (m_LastRoundLever == TypeLever::LastLevel && m_magicPort) {
    m_magicPort->Object().SetActive(true);
    m_magicPort->StartMagicPort();
  } else if (m_LastRoundLever == TypeLever::Teleport && m_Teleport) {
    m_Teleport->Object().SetActive(true);
    m_Teleport->StartActiveLever();
  }
}

// Takes the PadLock method to call, so that locking, unlocking and resetting share one walk; a
// barrier that is not set is skipped.
void SpawnZone::WorkBarriers(void (PadLock::*work)()) {
  for (PadLock* barrier : {LockIn.Get(), LockOut.Get()}) {
    if (barrier) (barrier->*work)();
  }
}

void SpawnDojo::Describe(Description& d) {
  ZoneSpawner::Describe(d);
  d.Field("Rounds", Rounds);
}

}  // namespace fb
