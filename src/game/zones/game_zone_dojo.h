#pragma once

#include <vector>

#include "game/zones/enemy_spawner.h"
#include "game/zones/game_zone_baze.h"

namespace fb {

class AudioClip;

/// One wave of the arena.
class DojoRound : public EnemySpawner {
 public:
  using E_RoundState = E_State;

  void Describe(Description& d);

  void Activate();
  void Update() { FollowFight(); }
  E_RoundState RoundState() const { return State; }

  std::vector<RoundInfo> SpawnRounds;

 private:
  Component& Host() override { return Zone(); }
  GameZoneBaze& Zone() const override;
  void WhenSpawnedInRound(Agent& enemy, const RoundInfo& round, const RoundInfo::SpawnInfo&) override;
};

/// The arena: wave after wave, until the last is cleared or the player dies.
class GameZoneDojo : public GameZoneBaze {
 public:
  enum class E_State { E_WAITING_FOR_ROUND_START, E_ROUND_IN_PROGRESS, E_ROUND_DONE, E_FINISHED };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;
  void EveryPhysicsStep() override;

  void SetInProgress() override { State = E_State::E_ROUND_IN_PROGRESS; }
  /// Leaves its sequences running: the level's start resets the zone while the first wave is being announced.
  void Reset() override { ReturnEveryoneToCaches(); }
  void EndOfDojo();
  /// No further enemy or wave comes.
  void StopWaves();

  E_State State = E_State::E_WAITING_FOR_ROUND_START;
  std::vector<DojoRound> Rounds;
  Asset<AudioClip> AudioDojoStart;
  Asset<AudioClip> AudioDojoEnd;

 private:
  Sequence StartNewRound();
  Sequence ReturnPlayerToStart();
  Sequence RoundFinished();
  DojoRound& CurrentRound();
};

class SetDataEnemyArena : public Component {
 public:
  void Describe(Description& d) override { d.Field("m_Type", m_Type); }

  E_EnemyType m_Type = E_EnemyType::None;
};

}  // namespace fb
