/*
 * Starts each story level zone by zone, steps into the zone's fights and checks the triangles and
 * draw calls of a drawn frame against fixed limits.
 */
#include "support/level_test.h"

namespace fb::test {
namespace {

class FrameBudgetTest : public LevelTest, public testing::WithParamInterface<const char*> {
 protected:
  // Set in the constructor, since GoogleTest runs it before SetUp.
  FrameBudgetTest() { options.device.screenSize = {640, 360}; }

  void ExpectFightWithinBudget(SpawnZone& fight) {
    // The hero must outlast the four seconds in which the fight fills the screen.
    Hero().BlackBoard.Invulnerable = true;
    Hero().Object().SetPosition(fight.Object().Position());
    ASSERT_TRUE(RunUntil([&] { return !fight.EnemiesAlive.empty(); })) << fight.Object().name;
    RunSeconds(4);
    RunningEngine().Screenshot();
    EXPECT_LE(RunningEngine().Statistics().triangles, 40'000) << fight.Object().name;
    EXPECT_LE(RunningEngine().Statistics().drawCalls, 120) << fight.Object().name;
  }
};

TEST_P(FrameBudgetTest, EveryFightCanBeDrawnBySoftware) {
  StartLevel(GetParam());
  // The first start only makes the mission's zone count readable; each zone then gets a start of
  // its own.
  for (int zone = 0; zone < std::ssize(Mission::Instance->GameZones); ++zone) {
    StartLevel(GetParam(), zone);
    for (const Ref<SpawnZone>& fight :
         Mission::Instance->CurrentGameZone->Object().GetAllInChildren<SpawnZone>()) {
      ExpectFightWithinBudget(*fight);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Story, FrameBudgetTest,
                         testing::Values("level01", "level02", "level03", "level04", "level05", "level06",
                                         "level07"));

}  // namespace
}  // namespace fb::test
