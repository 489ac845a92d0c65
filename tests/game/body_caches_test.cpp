#include <fmt/format.h>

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

struct Kill {
  Ref<SceneObject> body;
  Vec3 place;
  float time;
};

/// A run of critical kills of one kind, all to the same cut: the seconds before each kill after the first,
/// for a cache of `bodies` bodies of a cut.
struct Burst {
  const char* name;
  std::vector<float> (*gaps)(int bodies);
};

std::vector<float> Repeat(int count, float gap) { return std::vector<float>(count, gap); }

std::vector<float> Then(std::vector<float> gaps, const std::vector<float>& more) {
  gaps.insert(gaps.end(), more.begin(), more.end());
  return gaps;
}

const Burst kBursts[] = {
    {"four more than it holds, all at once", [](int bodies) { return Repeat(bodies + 3, 0); }},
    {"one more, 0.25 s apart", [](int bodies) { return Repeat(bodies, 0.25f); }},
    {"three more, 0.5 s apart", [](int bodies) { return Repeat(bodies + 2, 0.5f); }},
    {"all at once, one more 4 s later", [](int bodies) { return Then(Repeat(bodies - 1, 0), {4}); }},
    // The first bodies fade 5.35 s after they fell and are free half a second later: the kill at 5.5 s takes
    // up one that is hiding, and the quick ones after use up those that are free.
    {"all at once, then as the first fade",
     [](int bodies) {
       return Then(Then(Repeat(bodies - 1, 0), {4, 1.5f, 0.5f}), Repeat(bodies - 1, 0.01f));
     }},
};

/// A body lies 5.1 s and then fades; what has lain less than this must still lie.
constexpr float kSurelyLying = 5;

/// Metres from where its victim fell within which a cut body lies: it may be turned and moved up to 0.9 ahead
/// and 0.9 aside to lie clear of walls and of those who stand, the hero among them.
constexpr float kLaidNear = 1.3f;
/// Metres between the places of the kills: more than twice that, so that a body taken up and laid at another
/// kill's place never counts as lying at its own.
constexpr float kKillSpacing = 3;

bool Lies(const Kill& kill) {
  return kill.body->IsActive() && Distance(Flat(kill.body->Position()), Flat(kill.place)) < kLaidNear;
}

/// The bodies of the last kills, as many as the cache holds, lie where their victims fell: a body taken up
/// again is always the one out longest.
void ExpectTheLastBodiesLie(std::span<const Kill> kills, int bodies) {
  for (const Kill& kill : kills.last(std::min<std::size_t>(kills.size(), bodies))) {
    const bool young = Time::SinceLevelLoad() - kill.time < kSurelyLying;
    EXPECT_TRUE(!young || Lies(kill))
        << "the body of kill " << &kill - kills.data() << " of " << kills.size();
  }
}

// Two fights that run together can bring more of a kind than its cache holds, and a skill that fells several
// at once puts no time between them. Every kill still leaves its body where the victim fell, and each body
// lies its time unless more of its kind have fallen since than the cache holds.
TEST_P(BodyCaches, EveryCriticalKillLeavesABodyThatLiesItsTime) {
  int cut = 0;
  for (const DeadHumanCache& bodies : Mission::Instance->DeadBodies) {
    if (bodies.MaxCount <= 0) continue;
    Agent& victim = *CacheOf(Mission::Instance->HumansCache, bodies.EnemyType)->Cache.front()->Get<Agent>();
    const auto type = static_cast<E_DeadBodyType>(cut++ % static_cast<int>(E_DeadBodyType::Max));
    for (const Burst& burst : kBursts) {
      SCOPED_TRACE(fmt::format("{} bodies of {}, cut {}: {}", bodies.MaxCount, EnumName(bodies.EnemyType),
                               EnumName(type), burst.name));
      const std::vector<float> gaps = burst.gaps(bodies.MaxCount);
      std::vector<Kill> kills;
      for (std::size_t i = 0; i <= gaps.size(); ++i) {
        if (i > 0) RunSeconds(gaps[i - 1]);
        victim.Object().SetPosition(
            Hero().Position() + kKillSpacing * Vec3(static_cast<float>(i % 4), 0, static_cast<float>(i / 4)));
        kills.push_back(
            {Mission::Instance->GetDeadBody(victim, type), victim.Position(), Time::SinceLevelLoad()});
        ASSERT_TRUE(kills.back().body) << "kill " << i;
        ExpectTheLastBodiesLie(kills, bodies.MaxCount);
      }
      RunSeconds(kSurelyLying - 0.1f);
      EXPECT_TRUE(Lies(kills.back())) << "the last body";
      RunSeconds(2);
    }
  }
}

// A cut that is only tried, where the one drawn would lie through something, takes no body that lies.
TEST_P(BodyCaches, ABodyOnlyTriedIsNeverOneThatLies) {
  for (DeadHumanCache& bodies : Mission::Instance->DeadBodies) {
    if (bodies.MaxCount <= 0) continue;
    std::vector<Ref<SceneObject>> lying;
    for (int i = 0; i < bodies.MaxCount; ++i) lying.push_back(bodies.Get(E_DeadBodyType::Legs));
    EXPECT_FALSE(bodies.GetFree(E_DeadBodyType::Legs)) << EnumName(bodies.EnemyType);
    EXPECT_TRUE(std::ranges::all_of(lying, [](const Ref<SceneObject>& body) { return body->IsActive(); }));
    const bool othersHeld = !bodies.Cache.at(static_cast<int>(E_DeadBodyType::HalfBody)).empty();
    EXPECT_EQ(bool(bodies.GetFree(E_DeadBodyType::HalfBody)), othersHeld) << EnumName(bodies.EnemyType);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlayScene, BodyCaches,
                         testing::Values("level01", "level02", "level03", "level04", "level05", "level06",
                                         "level07", "dojo", "tutorial"));

}  // namespace
}  // namespace fb::test
