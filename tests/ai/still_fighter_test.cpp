#include "ai/mission_black_board.h"
#include "game/game.h"
#include "support/fight_test.h"

namespace fb::test {
namespace {

using enum E_EnemyType;

/// One that is brought out around the player, who stands at the origin facing +Z. A body only stands there.
struct Stand {
  E_EnemyType type;
  Vec3 at;
  bool body = false;
};

struct Crowd {
  std::string_view name;
  std::vector<Stand> stands;
  /// Added to the yard.
  std::string_view scenery = {};
};

constexpr bool kBody = true;

void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.name; }

// clang-format off
const Crowd kCrowds[] = {
  {"PeasantWithinReach", {{Peasant_Easy, {0, 0, 1.2f}}}},
  {"PeasantAtTheEdgeOfReach", {{Peasant_Easy, {0, 0, 2.1f}}}},
  {"PeasantInCombatRangeButOutOfReach", {{Peasant_Easy, {0, 0, 4.3f}}}},
  {"PeasantFarAway", {{Peasant_Easy, {-3, 0, 9}}}},
  {"Swordsman", {{SwordsMan_Easy, {3.5f, 0, 0}}}},
  {"DoubleSwordsman", {{TwoSwordsMan_Normal, {0, 0, -4}}}},
  {"Bowman", {{Bowman, {0, 0, 7}}}},
  {"MiniBoss", {{MiniBoss01, {0, 0, 6}}}},
  {"FinalBoss", {{BossDirize, {0, 0, 2.9f}}}},
  // Its roll carries it in and thrusts fellows aside: the one on its way must not hold it back.
  {"MiniBossBehindABody", {{MiniBoss01, {0, 0, 6}}, {Peasant_Normal, {0.3f, 0, 3.5f}, kBody}}},
  {"MiniBossBehindABodyAside", {{MiniBoss01, {4, 0, 4}}, {Peasant_Normal, {2.2f, 0, 2.0f}, kBody}}},
  // The two first in the list would take every turn, and each would walk into the body beside its way.
  {"TheFirstTwoAreBehindBodies", {{Peasant_Easy, {0, 0, 3.1f}}, {Peasant_Easy, {-3.1f, 0, 0}},
                                  {Peasant_Normal, {0.6f, 0, 2.3f}, kBody},
                                  {Peasant_Normal, {-2.3f, 0, -0.6f}, kBody}, {Peasant_Easy, {0, 0, -1.3f}}}},
  // An outer ring whose every way in is half covered by the inner one.
  {"TwoRings", {{Peasant_Easy, {0, 0, 3.2f}}, {Peasant_Easy, {2.8f, 0, -1.6f}},
                {Peasant_Easy, {-2.8f, 0, -1.6f}}, {Peasant_Normal, {0.5f, 0, 1.7f}, kBody},
                {Peasant_Normal, {1.2f, 0, -1.2f}, kBody}, {Peasant_Normal, {-1.7f, 0, -0.5f}, kBody},
                {Peasant_VeryEasy, {-1.5f, 0, 1.0f}}}},
  // The same with a rail, which no look for fellows in the way can see.
  {"TheFirstTwoAreBehindARail", {{Peasant_Easy, {-0.6f, 0, 3.1f}}, {Peasant_Easy, {0.6f, 0, 3.1f}},
                                 {Peasant_Easy, {0, 0, -1.3f}}},
   "Rail: {at: [0, 0.5, 2.4], BoxCollider: {size: [3, 1, 0.2]}}"},
};
// clang-format on

class StillFighterTest : public FightTest, public testing::WithParamInterface<Crowd> {};

/// On Easy, where the enemies wait longest between their turns to attack. Whoever takes the first turn must
/// be able to land its blow.
TEST_P(StillFighterTest, IsHurtInTheFirstTurnToAttack) {
  if (!GetParam().scenery.empty()) StartFight(TypePlayer::Samurai, GetParam().scenery);
  Game::Instance->GameDifficulty = E_GameDifficulty::Easy;
  for (const Stand& stand : GetParam().stands)
    stand.body ? SpawnDummy(stand.at, stand.type) : Spawn(stand.type, stand.at);
  int turns = 0;
  float lastTurn = MissionBlackBoard::Instance->LastAttackTime;
  const auto hurt = [&] {
    const float turn = MissionBlackBoard::Instance->LastAttackTime;
    if (turn != lastTurn) ++turns;
    lastTurn = turn;
    return IsHurt(Hero());
  };
  EXPECT_TRUE(RunUntil(hurt, 20)) << turns << " turns taken";
  EXPECT_EQ(turns, 1);
}

INSTANTIATE_TEST_SUITE_P(Crowds, StillFighterTest, testing::ValuesIn(kCrowds),
                         [](const auto& crowd) { return std::string(crowd.param.name); });

}  // namespace
}  // namespace fb::test
