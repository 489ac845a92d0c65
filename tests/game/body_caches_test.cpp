#include <algorithm>
#include <map>
#include <span>

#include "app/first_scene.h"
#include "game/human_cache.h"
#include "game/zones/game_zone_dojo.h"
#include "game/zones/spawn_point.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

using Kinds = std::map<E_EnemyType, int>;

/// Every enemy of each kind that one fight brings out. A cut body is out of its cache for about 6 s (5.1 s on
/// the floor, its fade and half a second until it is free), and the next round comes as soon as the last one
/// has thinned out, so all of a fight's enemies of one kind may fall to the same cut while the first still
/// lies. Between two fights stand a barrier and a walk.
Kinds BroughtOut(const EnemySpawner& fight, std::span<const EnemySpawner::RoundInfo> rounds) {
  Kinds kinds;
  for (const EnemySpawner::RoundInfo& round : rounds) {
    for (const EnemySpawner::RoundInfo::SpawnInfo& spawn : round.Spawns) ++kinds[spawn.EnemyType];
  }
  if (rounds.empty()) {
    for (const Ref<SpawnPointEnemy>& point : fight.SpawnPoints) ++kinds[point->EnemyType];
  }
  kinds.erase(E_EnemyType::None);
  return kinds;
}

std::vector<Kinds> FightsOf(const Mission& mission) {
  std::vector<Kinds> fights;
  for (const Ref<GameZoneBaze>& zone : mission.GameZones) {
    if (const auto story = zone->Object().Get<GameZone>()) {
      for (const Ref<SpawnZone>& fight : story->SpawnZones)
        fights.push_back(BroughtOut(*fight, fight->SpawnRounds));
    }
    if (const auto arena = zone->Object().Get<GameZoneDojo>()) {
      for (const DojoRound& wave : arena->Rounds) fights.push_back(BroughtOut(wave, wave.SpawnRounds));
    }
  }
  return fights;
}

/// The most of each kind that can be cut down in one fight of the level.
Kinds BodiesNeeded(const Mission& mission) {
  Kinds needed;
  for (const Kinds& fight : FightsOf(mission)) {
    for (const auto& [kind, count] : fight) needed[kind] = std::max(needed[kind], count);
  }
  return needed;
}

template <class Cache>
const Cache* CacheOf(const std::vector<Cache>& caches, E_EnemyType kind) {
  const auto cache = std::ranges::find(caches, kind, &Cache::EnemyType);
  return cache == caches.end() ? nullptr : &*cache;
}

class BodyCaches : public LevelTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Relaunch();
    EnterSceneDirectly(GetParam());
    RunFrames(2);
  }

  /// From one of the level's own enemies of that kind.
  static bool TakesCriticals(E_EnemyType kind) {
    const LiveHumanCache* enemies = CacheOf(Mission::Instance->HumansCache, kind);
    if (!enemies || enemies->Cache.empty()) {
      ADD_FAILURE() << EnumName(kind) << " is fought but has no enemy in the cache";
      return false;
    }
    return enemies->Cache.front()->Get<Agent>()->BlackBoard.CriticalAllowed;
  }
};

TEST_P(BodyCaches, HoldABodyOfEveryCutForEachEnemyThatOneFightCanCutDown) {
  for (const auto& [kind, needed] : BodiesNeeded(*Mission::Instance)) {
    if (!TakesCriticals(kind)) continue;
    const DeadHumanCache* bodies = CacheOf(Mission::Instance->DeadBodies, kind);
    ASSERT_TRUE(bodies) << EnumName(kind) << " has no bodies";
    for (const HumanCache::Copies& cut : bodies->Cache) {
      EXPECT_GE(std::ssize(cut), needed) << EnumName(kind) << ", cut " << &cut - bodies->Cache.data();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlayScene, BodyCaches,
                         testing::Values("level01", "level02", "level03", "level04", "level05", "level06",
                                         "level07", "dojo", "tutorial"));

}  // namespace
}  // namespace fb::test
