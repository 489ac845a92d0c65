#include "ai/sensor_eyes.h"
#include "game/staging/boss_intro.h"
#include "game/staging/mini_boss_logic.h"
#include "platform/animation/animator.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

using BossStaging = LevelTest;

TEST_F(BossStaging, TheEntranceEndsWithOpenEyesAlsoWhenItsClipIsReplacedAndAfterAReplay) {
  StartLevel("level04", 2);
  for (const bool replaced : {true, false}) {
    PutHeroAt("Guardian");
    RunSeconds(1);
    const auto boss = World::FindFirst<CompomentIntro>();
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
  MiniBossLogic& logic = *boss.Object().Get<MiniBossLogic>();
  while (logic.State == MiniBossLogic::StateDissolve::None) logic.Checkhit();
  EXPECT_TRUE(boss.IsInvulnerable());
  ASSERT_TRUE(RunUntil([&] { return logic.State == MiniBossLogic::StateDissolve::None; }));
  EXPECT_FALSE(boss.IsInvulnerable());
  EXPECT_LT(Distance(boss.Position(), {0, 0, 5}), 0.2f);
}

}  // namespace
}  // namespace fb::test
