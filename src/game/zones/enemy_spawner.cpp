#include "game/zones/enemy_spawner.h"

#include "ai/agent.h"
#include "characters/effects/combat_effects_manager.h"
#include "characters/mathfx.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "game/zones/spawn_point.h"
#include "platform/math/random.h"

namespace fb {
namespace {

/// How long a spawner waits before it asks a cache again that had nothing free.
constexpr float kRetrySeconds = 0.2f;
constexpr float kRoundPollSeconds = 0.5f;
constexpr float kBestDistance = 7;
/// A point with a living enemy this close is taken.
constexpr float kElbowRoom = 2;

Vec3 PlayerPosition() { return Player::Instance->Object().Position(); }

/// Highest at the best distance; 0 at the player, and from one and a half times the best distance on.
float Score(const Vec3& point) {
  const float distance = std::min(2 * kBestDistance, Distance(PlayerPosition(), point));
  return Mathfx::Hermite(0.0f, kBestDistance, distance / kBestDistance);
}

void PlaySpawnEffect(const SpawnPointEnemy& point) {
  CombatEffectsManager::Instance->PlaySpawnEffect(point.Object().Position(), point.Object().Forward());
}

}  // namespace

void EnemySpawner::RoundInfo::SpawnInfo::Describe(Description& d) {
  d.Field("EnemyType", EnemyType);
  d.Field("SpawnPoint", SpawnPoint);
  d.Field("SpawnDelay", SpawnDelay);
  d.Field("RotateToPlayer", RotateToPlayer);
  d.Field("WhenKilledStopSpawn", WhenKilledStopSpawn);
}

void EnemySpawner::RoundInfo::Describe(Description& d) {
  d.Field("Spawns", Spawns);
  d.Field("SpawnDelay", SpawnDelay);
  d.Field("MinEnemiesFomLastRound", MinEnemiesFomLastRound);
  d.Field("m_EnemyLevel", m_EnemyLevel);
}

Ref<SpawnPointEnemy> EnemySpawner::GetAvailableSpawnPoint(const Points& candidates) const {
  Ref<SpawnPointEnemy> best;
  float bestScore = 0;
  for (const Ref<SpawnPointEnemy>& point : candidates) {
    const Vec3 position = point->Object().Position();
    if (Score(position) <= bestScore || Zone().IsEnemyInRange(position, kElbowRoom)) continue;
    best = point;
    bestScore = Score(position);
  }
  return best || candidates.empty() ? best : Random::Pick(candidates);
}

void EnemySpawner::StartSpawning(std::span<const RoundInfo> rounds) {
  Host().Run(rounds.empty() ? SpawnEnemies() : SpawnEnemiesInRounds(rounds));
}

bool EnemySpawner::FollowFight() {
  std::erase_if(EnemiesAlive, [](const Ref<Agent>& enemy) { return !enemy->IsAlive(); });
  if (State != E_State::E_IN_PROGRESS || IsActive()) return false;
  State = E_State::E_FINISHED;
  return true;
}

Sequence EnemySpawner::SpawnEnemies() {
  State = E_State::E_SPAWNING_ENEMIES;
  co_await EndOfFrame();
  for (const Ref<SpawnPointEnemy>& point : SpawnPoints) {
    co_await Seconds(0.2f);
    if (Game::Instance->GameDifficulty < point->Difficulty) continue;
    Host().Run(SpawnEnemy(point));
    co_await Seconds(Random::Float(0.1f, 0.4f));
  }
  co_await Seconds(4);
  State = E_State::E_IN_PROGRESS;
}

Sequence EnemySpawner::SpawnEnemy(Ref<SpawnPointEnemy> point) {
  PlaySpawnEffect(*point);
  co_await Seconds(0.1f);
  for (;;) {
    WhenAskingAtPoint(*point);
    if (const Ref<Agent> enemy = BringOut(point->EnemyType, *point))
      co_return WhenSpawnedAtPoint(*enemy, *point);
    co_await Seconds(kRetrySeconds);
  }
}

Sequence EnemySpawner::SpawnEnemiesInRounds(std::span<const RoundInfo> rounds) {
  State = E_State::E_SPAWNING_ENEMIES;
  keyEnemy_ = nullptr;
  for (const RoundInfo& round : rounds) {
    float delay = round.SpawnDelay;
    for (; delay > 0 && !IsKeyEnemyDead() && IsTooCrowdedFor(round); delay -= kRoundPollSeconds)
      co_await Seconds(kRoundPollSeconds);
    if (delay > 0 && IsKeyEnemyDead()) break;
    for (const RoundInfo::SpawnInfo& spawn : round.Spawns) co_await SpawnInRound(round, spawn);
  }
  State = E_State::E_IN_PROGRESS;
}

Sequence EnemySpawner::SpawnInRound(const RoundInfo& round, const RoundInfo::SpawnInfo& spawn) {
  co_await Seconds(spawn.SpawnDelay);
  const Ref<SpawnPointEnemy> point =
      GetAvailableSpawnPoint(spawn.SpawnPoint.empty() ? SpawnPoints : spawn.SpawnPoint);
  if (!point)
    co_return Log::Error("{} has no spawn point for a {}", Host().Object().Path(), EnumName(spawn.EnemyType));
  if (spawn.RotateToPlayer) point->Object().LookAt(PlayerPosition());
  Ref<Agent> enemy;
  while (!(enemy = BringOut(spawn.EnemyType, *point))) co_await Seconds(kRetrySeconds);
  PlaySpawnEffect(*point);
  WhenSpawnedInRound(*enemy, round, spawn);
  co_await Seconds(0.1f);
}

Ref<Agent> EnemySpawner::BringOut(E_EnemyType type, SpawnPointEnemy& point) {
  const Ref<SceneObject> human = Mission::Instance->GetHuman(type, point.Object());
  if (!human) return nullptr;
  const Ref<Agent> enemy = human->Get<Agent>();
  enemy->PrepareForStart();
  Zone().AddEnemy(*enemy);
  EnemiesAlive.push_back(enemy);
  return enemy;
}

bool EnemySpawner::IsKeyEnemyDead() const { return keyEnemy_ && !keyEnemy_->IsAlive(); }

bool EnemySpawner::IsTooCrowdedFor(const RoundInfo& round) const {
  return IsActive() && GetEnemyCount() > round.MinEnemiesFomLastRound;
}

void Read(const Data& data, EnemySpawner::RoundInfo::SpawnInfo& spawn, const ReadContext& context) {
  data.IsScalar() ? Read(data, spawn.EnemyType, context)
                  : Read<EnemySpawner::RoundInfo::SpawnInfo>(data, spawn, context);
}

}  // namespace fb
