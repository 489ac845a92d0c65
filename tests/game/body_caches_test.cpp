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
/// The kinds of each of its rounds.
using Fight = std::vector<Kinds>;

// A cut body is out of its cache for about 6 s: 5.1 s on the floor, its fade, and half a second until it is
// free. A fight's next round comes as soon as the last one has thinned out, so all of a fight's enemies of
// one kind may fall to the same cut while the first of them still lies. From one story fight to the next is a
// run of a few seconds, so the last round of one and the first of the next may lie together too. Between two
// arena waves pass more than 9 s.

Fight RoundsOf(const EnemySpawner& spawner, std::span<const EnemySpawner::RoundInfo> rounds) {
  Fight fight;
  for (const EnemySpawner::RoundInfo& round : rounds) {
    Kinds& kinds = fight.emplace_back();
    for (const EnemySpawner::RoundInfo::SpawnInfo& spawn : round.Spawns) ++kinds[spawn.EnemyType];
  }
  if (rounds.empty()) {
    Kinds& kinds = fight.emplace_back();
    for (const Ref<SpawnPointEnemy>& point : spawner.SpawnPoints) ++kinds[point->EnemyType];
  }
  for (Kinds& kinds : fight) kinds.erase(E_EnemyType::None);
  return fight;
}

void NeedAtLeast(Kinds& needed, const std::vector<Kinds>& together) {
  Kinds sum;
  for (const Kinds& kinds : together) {
    for (const auto& [kind, count] : kinds) sum[kind] += count;
  }
  for (const auto& [kind, count] : sum) needed[kind] = std::max(needed[kind], count);
}

/// The most of each kind that can be cut down while the first of them still lies.
Kinds BodiesNeeded(const Mission& mission) {
  Kinds needed;
  Kinds lastRound;
  for (const Ref<GameZoneBaze>& zone : mission.GameZones) {
    if (const auto arena = zone->Object().Get<GameZoneDojo>()) {
      for (const DojoRound& wave : arena->Rounds) NeedAtLeast(needed, RoundsOf(wave, wave.SpawnRounds));
    }
    if (const auto story = zone->Object().Get<GameZone>()) {
      for (const Ref<SpawnZone>& spawner : story->SpawnZones) {
        const Fight fight = RoundsOf(*spawner, spawner->SpawnRounds);
        if (fight.empty()) continue;
        NeedAtLeast(needed, fight);
        NeedAtLeast(needed, {lastRound, fight.front()});
        lastRound = fight.back();
      }
    }
  }
  return needed;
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

TEST_P(BodyCaches, HoldABodyOfEveryCutForEachEnemyThatCanFallWhileTheFirstStillLies) {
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
