/*
 * Runs the entrances of the bosses and the vanishing of the mini boss in live scenes. The entrance
 * tests start level04 and follow HasControl, which drops while an entrance plays and must return.
 * The vanish tests call Checkhit until the logic's State leaves None, then run frames while it
 * passes through Show and back to None. Position is read at Show and the end checks are made at
 * None, so the order of the waits matters.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "ai/sensor_eyes.h"
#include "app/first_scene.h"
#include "game/staging/boss_intro.h"
#include "game/staging/mini_boss_logic.h"
#include "game/zones/spawn_point.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

using BossStaging = LevelTest;

// Gives null until the boss has joined the current zone's enemies, so a caller can poll it while
// the wave is still arriving.
Agent* ArenaMiniBoss() {
  const std::vector<Ref<Agent>>& enemies = Mission::Instance->CurrentGameZone->Enemies;
  const auto boss = std::ranges::find_if(
      enemies, [](const Ref<Agent>& enemy) { return enemy->EnemyType == E_EnemyType::MiniBoss01; });
  return boss == enemies.end() ? nullptr : boss->Get();
}

TEST_F(BossStaging, TheEntranceEndsWithOpenEyesAlsoWhenItsClipIsReplacedAndAfterAReplay) {
  StartLevel("level04", 2);
  // Each pass ends in a replay, so the second one covers the untouched clip and the entrance after
  // a death together.
  for (const bool replaced : {true, false}) {
    PutHeroAt("Guardian");
    RunSeconds(1);
    const auto boss = World::FindFirst<CompomentIntro>();
    // Both halves must be false: control is taken away and the eyes are still shut.
    EXPECT_FALSE(HasControl() || boss->m_Eyesboss->IsEnabled());
    if (replaced) boss->m_aim->Play("idleSword");
    EXPECT_TRUE(RunUntil(HasControl));
    EXPECT_TRUE(boss->m_Eyesboss->IsEnabled());
    DieAndReplay();
  }
}

TEST_F(BossStaging, AnEntranceWithoutABossGivesControlBack) {
  StartLevel("level04", 2);
  Get<IntroMiniBoss>("Entrance").StartShowBoss();
  EXPECT_FALSE(HasControl());
  EXPECT_TRUE(RunUntil(HasControl, 3));
}

TEST_F(BossStaging, TheMiniBossWithNowhereToGoComesBackWhereItStood) {
  StartFight();
  Agent& boss = SpawnDummy({0, 0, 5}, E_EnemyType::MiniBoss01);
  // One Checkhit need not start a vanish, so it is repeated until the state changes. No frame runs
  // in between.
  MiniBossLogic& logic = *boss.Object().Get<MiniBossLogic>();
  while (logic.State == MiniBossLogic::StateDissolve::None) logic.Checkhit();
  EXPECT_TRUE(boss.IsInvulnerable());
  ASSERT_TRUE(RunUntil([&] { return logic.State == MiniBossLogic::StateDissolve::None; }));
  EXPECT_FALSE(boss.IsInvulnerable());
  EXPECT_LT(Distance(boss.Position(), {0, 0, 5}), 0.2f);
}

class ArenaMiniBossTest : public BossStaging {
 protected:
  Agent& MeetTheBoss() {
    Relaunch();
    EnterSceneDirectly("dojo");
    Game::Instance->CurrentSurvivalRound = 9;  // its first wave
    RunFrames(1);
    // Keeps the hero alive through the wait for the boss and the long tests after it.
    Hero().BlackBoard.Invulnerable = true;
    // An ASSERT macro returns void and cannot stand in a function that returns a reference.
    EXPECT_TRUE(RunUntil([] { return ArenaMiniBoss() != nullptr; }, 15));
    return *ArenaMiniBoss();
  }
};

TEST_F(ArenaMiniBossTest, EveryVanishTakesTheMiniBossAtLeastThreeUnitsToAPointDrawnAtRandom) {
  Agent& boss = MeetTheBoss();
  MiniBossLogic& logic = *boss.Object().Get<MiniBossLogic>();
  std::set<std::tuple<float, float>> reached;
  for (int vanish = 0; vanish < 40; ++vanish) {
    const Vec3 left = boss.Position();
    while (logic.State == MiniBossLogic::StateDissolve::None) logic.Checkhit();
    // At Show the boss already stands at its new point, so the distance is measured before it can
    // walk off.
    ASSERT_TRUE(RunUntil([&] { return logic.State == MiniBossLogic::StateDissolve::Show; }, 2));
    EXPECT_GE(Distance(boss.Position(), left), 3) << "vanish " << vanish;
    reached.emplace(boss.Position().x, boss.Position().z);
    // The next pass must begin at None, or its Checkhit loop would be skipped and no new vanish
    // started.
    ASSERT_TRUE(RunUntil([&] { return logic.State == MiniBossLogic::StateDissolve::None; }, 2));
  }
  EXPECT_GT(reached.size(), 4);
}

TEST_F(ArenaMiniBossTest, InTheArenaTheMiniBossComesBackAtAnotherPointOfTheHallOnTheFloor) {
  Agent& boss = MeetTheBoss();
  MiniBossLogic& logic = *boss.Object().Get<MiniBossLogic>();
  // Every point is more than 4.5 units from the middle of the hall.
  boss.Object().SetPosition({0, 0, 0.5f});
  RunFrames(1);
  const Vec3 left = boss.Position();
  while (logic.State == MiniBossLogic::StateDissolve::None) logic.Checkhit();
  ASSERT_TRUE(RunUntil([&] { return logic.State == MiniBossLogic::StateDissolve::Show; }, 2));
  const Vec3 back = boss.Position();
  // The boss stood 0.5 from the middle and each point lies more than 4.5 from it, so any of them
  // is more than 4.5 - 0.5 = 4 away.
  EXPECT_GT(Distance(back, left), 4);
  EXPECT_TRUE(std::ranges::any_of(Mission::Instance->m_ListSpawn, [&](const Ref<SpawnPointEnemy>& point) {
    return Distance(point->Object().Position(), back) < 0.1f;
  }));
  ASSERT_TRUE(RunUntil([&] { return logic.State == MiniBossLogic::StateDissolve::None; }, 2));
  EXPECT_FALSE(boss.IsInvulnerable());
  EXPECT_TRUE(boss.CharacterController->IsGrounded());
  EXPECT_NEAR(boss.Position().y, 0, 0.1f);
  // The hall's floor runs 8 units out each way.
  EXPECT_LT(std::max(std::abs(boss.Position().x), std::abs(boss.Position().z)), 8 - 0.8f);
}

}  // namespace
}  // namespace fb::test
