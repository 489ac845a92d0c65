#pragma once

#include <vector>

#include "characters/interactive/character_move_target_lever.h"
#include "game/zones/enemy_spawner.h"
#include "game/zones/spawn_point.h"

namespace fb {

class GameZone;
class LeverButton;
class LeverTeleport;
class MagicPort;
class PadLock;

/// A spawner on a child of its story zone's object.
class ZoneSpawner : public Component, public EnemySpawner {
 public:
  void Describe(Description& d) override { d.Field("SpawnPoints", SpawnPoints); }
  void Check(ContentCheck& check) const override;
  void WhenCreated() override { MyGameZone = ParentZone(); }

  Ref<GameZone> MyGameZone;

 private:
  Ref<GameZone> ParentZone() const;
  Component& Host() override { return *this; }
  GameZoneBaze& Zone() const override;
  void WhenAskingAtPoint(const SpawnPointEnemy& point) override;
  void WhenSpawnedAtPoint(Agent& enemy, const SpawnPointEnemy& point) override;
};

/// A fight that starts when the player walks into its volume, and keeps its barriers shut until it is won.
class SpawnZone : public ZoneSpawner {
 public:
  void Describe(Description& d) override;
  void EveryPhysicsStep() override;
  void WhenTriggerEntered(Collider& other) override;

  void Enable();
  void Restart();

  /// `LastLevel` opens the portal after the fight, `Teleport` starts the teleport.
  TypeLever m_LastRoundLever = TypeLever::None;
  std::vector<RoundInfo> SpawnRounds;
  // All optional.
  Ref<PadLock> LockIn;
  Ref<PadLock> LockOut;
  Ref<LeverButton> m_listLever;
  Ref<MagicPort> m_magicPort;
  Ref<LeverTeleport> m_Teleport;

 private:
  void WhenSpawnedInRound(Agent& enemy, const RoundInfo&, const RoundInfo::SpawnInfo& spawn) override;
  void StartFight();
  void OpenWayOn();
  void WorkBarriers(void (PadLock::*work)());
};

/// A spawner with no trigger: its owner runs its sequences.
class SpawnDojo : public ZoneSpawner {
 public:
  struct Round {
    using RoundInfo = EnemySpawner::RoundInfo;

    void Describe(Description& d) { d.Field("SpawnRounds", SpawnRounds); }

    std::vector<RoundInfo> SpawnRounds;
  };

  void Describe(Description& d) override;
  void EveryPhysicsStep() override { FollowFight(); }

  void Enable() {}

  std::vector<Round> Rounds;
};

}  // namespace fb
