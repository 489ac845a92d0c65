#pragma once

#include <span>
#include <vector>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class Agent;
class GameZoneBaze;
class SpawnPointEnemy;

/// Brings enemies out of the level's caches, one for each of its points or in rounds, and follows them until
/// all are dead. The story's spawners and the arena's waves are all one of these.
class EnemySpawner {
 public:
  using Points = std::vector<Ref<SpawnPointEnemy>>;

  enum class E_State { E_WAITING_FOR_START, E_SPAWNING_ENEMIES, E_IN_PROGRESS, E_FINISHED };

  struct RoundInfo {
    struct SpawnInfo {
      void Describe(Description& d);

      E_EnemyType EnemyType = E_EnemyType::None;
      /// Empty stands for the spawner's points.
      Points SpawnPoint;
      float SpawnDelay = 0;
      bool RotateToPlayer = true;
      /// Story only: once this enemy is dead, the next round that waits drops itself and all after it.
      bool WhenKilledStopSpawn = false;
    };

    void Describe(Description& d);

    std::vector<SpawnInfo> Spawns;
    /// The longest that the round waits for the earlier enemies to thin out.
    float SpawnDelay = 0;
    int MinEnemiesFomLastRound = 0;
    /// Arena only: the row of the enemies' tables.
    int m_EnemyLevel = 3;
  };

  virtual ~EnemySpawner() = default;

  bool IsActive() const { return !EnemiesAlive.empty(); }
  Ref<Agent> GetEnemy(int index) const { return EnemiesAlive.at(index); }
  int GetEnemyCount() const { return static_cast<int>(EnemiesAlive.size()); }
  /// Prefers a free point about seven units from the player. Empty when there are no candidates.
  Ref<SpawnPointEnemy> GetAvailableSpawnPoint(const Points& candidates) const;

  Sequence SpawnEnemies();
  Sequence SpawnEnemiesInRounds(std::span<const RoundInfo> rounds);

  Points SpawnPoints;
  std::vector<Ref<Agent>> EnemiesAlive;
  E_State State = E_State::E_WAITING_FOR_START;

 protected:
  /// In rounds when there are any.
  void StartSpawning(std::span<const RoundInfo> rounds);
  /// Drops the dead. True in the one step in which the fight is won.
  bool FollowFight();

  Ref<Agent> keyEnemy_;

 private:
  /// The component on which its sequences run.
  virtual Component& Host() = 0;
  virtual GameZoneBaze& Zone() const = 0;
  virtual void WhenAskingAtPoint(const SpawnPointEnemy&) {}
  virtual void WhenSpawnedAtPoint(Agent& /*enemy*/, const SpawnPointEnemy&) {}
  virtual void WhenSpawnedInRound(Agent& /*enemy*/, const RoundInfo&, const RoundInfo::SpawnInfo&) {}

  Sequence SpawnEnemy(Ref<SpawnPointEnemy> point);
  Sequence SpawnInRound(const RoundInfo& round, const RoundInfo::SpawnInfo& spawn);
  Ref<Agent> BringOut(E_EnemyType type, SpawnPointEnemy& point);
  bool IsKeyEnemyDead() const;
  bool IsTooCrowdedFor(const RoundInfo& round) const;
};

/// A bare kind stands for a record with only that.
void Read(const Data& data, EnemySpawner::RoundInfo::SpawnInfo& spawn, const ReadContext& context);

}  // namespace fb
