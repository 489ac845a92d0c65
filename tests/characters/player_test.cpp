/*
 * Plays the hero through joystick pushes, skill buttons and controller orders, then checks what
 * came of them: the clip on show, position, hits, mana, protection and whether the buttons wait.
 * An order takes effect only as frames run, so nearly every test goes order, then a few frames or
 * a wait for a clip, then checks. The wait for rest closes the tests that ask what a move leaves
 * behind. Tests that need another class, scene or a fresh count of hits and mana call StartFight
 * first, and draw the weapon after it.
 */
#include <algorithm>
#include <iterator>

#include "characters/interactive/teleport.h"
#include "characters/sets/anim_set_player.h"
#include "game/game.h"
#include "game/progression/data_character_ingame.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "support/fight_test.h"
#include "support/sights.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/skill_countdown.h"
#include "ui/play/ui_controll_character.h"

namespace fb::test {
namespace {

class PlayerTest : public FightTest {
 protected:
  static E_MotionType Motion() { return Hero().BlackBoard.MotionType; }
  // Kept by the UI, apart from the hero's own state, so a test of a failed skill has to look at
  // both.
  static bool ButtonsWait() { return UIControllCharacter::Instance()->m_WaitDoStatus; }
  static void Attack() { Controller().CreateOrderAttack(E_AttackType::O); }
  // Button names count from 1 but the skill's index from 0: number 3 finds "Skill3" and invokes 2.
  static void PressSkill(int number) {
    Get<SkillCountdown>(fmt::format("Skill{}", number)).InvokeSkill(number - 1);
  }
  /// Where every corner of the fighter's skinned meshes is drawn.
  static std::vector<Vec3> Shape() {
    std::vector<Vec3> corners;
    for (const Ref<MeshRenderer>& renderer : Hero().Object().GetAllInChildren<MeshRenderer>()) {
      if (!renderer->model) continue;
      for (const Model::Part& part : renderer->model->parts) {
        // Unskinned parts have no joints to pose. Leaving them out is the same for each call, so
        // two shapes of one fighter match corner by corner.
        if (!part.mesh.joints.empty())
          std::ranges::copy(PosedVertices(*renderer, part.mesh), std::back_inserter(corners));
      }
    }
    return corners;
  }
  /// In units: how far the corner that moved most has gone.
  static float FarthestMove(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
    // Pairs corners by index, so `to` must hold at least as many as `from`. An empty `from` gives
    // 0, which fails a test that expects movement.
    float farthest = 0;
    for (std::size_t i = 0; i < from.size(); ++i) farthest = std::max(farthest, Distance(from[i], to[i]));
    return farthest;
  }
  bool RunUntilPlaying(std::string_view clip) {
    return RunUntil([&] { return IsPlaying(Hero(), clip); }, 3);
  }
  // Both halves matter: a motion of None does not count as rest while a goal is still current.
  bool RunUntilAtRest() {
    return RunUntil([] { return Motion() == E_MotionType::None && !Hero().CurrentGOAPGoal(); });
  }
};

TEST_F(PlayerTest, RunsWhereTheJoystickPointsAndStopsAtWallsAndWhenItIsLetGo) {
  PushJoystick({0, 1});
  RunFrames(2);
  EXPECT_GT(Hero().Position().z, 0);
  PushJoystick({1, 0});
  RunSeconds(1);
  EXPECT_TRUE(IsPlaying(Hero(), "run"));
  // About 5 units in a second. The 3 seconds that follow would bring it near 20 in the open, so a
  // stop at 11.6 shows the wall.
  EXPECT_NEAR(Hero().Position().x, 5, 0.6f);
  EXPECT_LT(Angle(Hero().Forward(), kRight), 10);
  RunSeconds(3);
  EXPECT_NEAR(Hero().Position().x, 11.6f, 0.1f);

  PushJoystick({-1, 0});
  RunSeconds(1);
  ReleaseJoystick();
  RunFrames(2);
  // Taken two frames after the release, which is all the time it has to stop; from here on the
  // position must not change at all.
  const Vec3 stand = Hero().Position();
  RunSeconds(0.5f);
  EXPECT_LT(stand.x, 8);
  EXPECT_EQ(Hero().Position(), stand);
  EXPECT_TRUE(IsPlaying(Hero(), "idle"));
}

TEST_F(PlayerTest, DoesNotRunOffAnEdge) {
  StartFight(TypePlayer::Samurai, "Floor: {BoxCollider: {size: [4, 1, 4]}}");
  PushJoystick({1, 0});
  RunSeconds(2);
  // A floor 4 wide ends 2 from its middle, while two seconds at full run would cover about 10.
  EXPECT_NEAR(Hero().Position().x, 2, 0.2f);
  EXPECT_NEAR(Hero().Position().y, 0, 0.05f);
}

TEST_F(PlayerTest, StrikesAndRollsWithinThreeFrames) {
  DrawWeapon();
  Attack();
  RunFrames(3);
  EXPECT_TRUE(IsPlaying(Hero(), "attack1"));

  Controller().CreateOrderDodge();
  RunFrames(3);
  EXPECT_EQ(Motion(), E_MotionType::Roll);
  // The roll must also drop the combo, not only the clip of the blow.
  EXPECT_TRUE(Controller().ComboProgress.empty());
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_NEAR(Hero().Position().z, 0.54f * Hero().BlackBoard.RollDistance, 0.3f);
}

TEST_F(PlayerTest, TurnsAndDashesToAnEnemyBehindIt) {
  const Agent& enemy = SpawnDummy({0, 0, -4.5f});
  DrawWeapon();
  Attack();
  ASSERT_TRUE(RunUntil([&] { return IsHurt(enemy); }, 2));
  // Read as soon as the enemy is hurt, so the health lost is that of a single blow.
  EXPECT_FLOAT_EQ(enemy.BlackBoard.MaxHealth - enemy.BlackBoard.Health(),
                  DataCharacterIngame::Instance()->m_DataCurrentCharacater.m_Damage);
}

TEST_F(PlayerTest, EveryClassChainsFifteenBlowsThatAllLandAndStartsOver) {
  for (const TypePlayer type : kPlayerClasses) {
    SCOPED_TRACE(EnumName(type));
    StartFight(type);
    SpawnDummy({0, 0, 1.5f});
    DrawWeapon();
    // Sixteen presses for fifteen blows: step 14 expects attack15, and step 15 wraps round to
    // attack1.
    for (int step = 0; step <= 15; ++step) {
      const std::string clip = fmt::format("attack{}", step % 15 + 1);
      Attack();
      ASSERT_TRUE(RunUntilPlaying(clip)) << clip;
      // As a blow's clip starts, all those before it must have landed: none at step 0, fifteen at
      // step 15.
      EXPECT_EQ(Game::Instance->Hits(), step);
    }
  }
}

TEST_F(PlayerTest, EverySkillProtectsHitsSeveralTimesAndCostsMana) {
  for (const TypePlayer type : kPlayerClasses) {
    for (int number = 1; number <= 3; ++number) {
      SCOPED_TRACE(fmt::format("{} {}", EnumName(type), number));
      StartFight(type);
      SpawnDummy({0, 0, 1.5f});
      DrawWeapon();
      PressSkill(number);
      ASSERT_TRUE(RunUntilPlaying(fmt::format("skill{}", number)));
      EXPECT_TRUE(Hero().IsInvulnerable());
      EXPECT_LT(Hero().BlackBoard.Mana(), Hero().BlackBoard.MaxMana);
      ASSERT_TRUE(RunUntilAtRest());
      EXPECT_GE(Game::Instance->Hits(), 2);
      EXPECT_FALSE(Hero().IsInvulnerable());
    }
  }
}

TEST_F(PlayerTest, EverySkillShowsItsWindUpWithinThreeFramesAndKeepsTheTimesOfItsBlows) {
  // Seconds into each clip of Atk, EndSkill and EndAtk, which the rules of the skills are tuned by.
  using Times = std::array<float, 3>;
  constexpr Times kFlurry{0.6f, 2, 2.1f}, kWhirlwind{0.6f, 1.95f, 2.05f}, kMeteor{0.7f, 1.3f, 1.45f},
      kShadowDance{0.6f, 1.65f, 1.75f};
  // Ordered by button, and the classes differ: the first skill has the times of kFlurry for the
  // Samurai but of kMeteor for the DualSword.
  const std::pair<TypePlayer, std::array<Times, 3>> cases[] = {
      {TypePlayer::Samurai, {kFlurry, kWhirlwind, kMeteor}},
      {TypePlayer::DualSword, {kMeteor, kWhirlwind, kFlurry}},
      {TypePlayer::Warrior, {kFlurry, kWhirlwind, kMeteor}},
      {TypePlayer::TwoHanded, {kWhirlwind, kFlurry, kMeteor}},
      {TypePlayer::Assasin, {kShadowDance, kWhirlwind, kFlurry}}};
  for (const auto& [type, skills] : cases) {
    for (int number = 1; number <= 3; ++number) {
      SCOPED_TRACE(fmt::format("{} skill{}", EnumName(type), number));
      StartFight(type);
      DrawWeapon();
      // Taken once the weapon is drawn, so that the draw does not count as part of the wind-up.
      const std::vector<Vec3> before = Shape();
      PressSkill(number);
      RunFrames(3);
      // A few pixels at most on the screen of play; an attack moves more than this by then.
      EXPECT_GT(FarthestMove(before, Shape()), 0.05f);

      const Clip& clip = *Hero().Object().Get<Animator>()->State(fmt::format("skill{}", number)).clip;
      const auto timeOf = [&](std::string_view event) {
        const auto found = std::ranges::find(clip.events, event, &ClipEvent::name);
        // No expected time is negative, so a clip that lacks the event fails the comparison.
        return found == clip.events.end() ? -1 : found->time;
      };
      const Times& times = skills[number - 1];
      EXPECT_FLOAT_EQ(timeOf("Atk"), times[0]);
      EXPECT_FLOAT_EQ(timeOf("EndSkill"), times[1]);
      EXPECT_FLOAT_EQ(timeOf("EndAtk"), times[2]);
    }
  }
}

TEST_F(PlayerTest, ASkillOrderThatComesToNothingEndsItsProtectionAndFreesTheButtons) {
  // Each case runs after StartFight and DrawWeapon in the loop below, and leaves a skill order
  // that never becomes a skill.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"refused during a roll",
       [&] {
         Controller().CreateOrderDodge();
         RunFrames(3);
         PressSkill(1);
       }},
      {"dropped for a roll",
       [&] {
         Attack();
         RunFrames(3);
         PressSkill(1);
         // No frame runs between the two orders, so the roll comes while the skill still waits
         // behind the attack.
         Controller().CreateOrderDodge();
       }},
      {"dropped for a trap",
       [&] {
         Attack();
         RunFrames(3);
         PressSkill(1);
         Hero().ReceiveEnviromentDamage(1, kZero);
       }},
      {"turned into a plain attack",
       [&] {
         Attack();
         RunFrames(3);
         Attack();
         // A failure here leaves only this lambda; the loop still goes on to its checks.
         ASSERT_TRUE(RunUntilPlaying("attack2"));
         PressSkill(1);
       }},
  };
  for (const auto& [name, play] : cases) {
    SCOPED_TRACE(name);
    StartFight();
    DrawWeapon();
    play();
    // Gives the last order time to start; without these frames the wait for rest could be met too
    // early.
    RunFrames(2);
    ASSERT_TRUE(RunUntilAtRest());
    // Mana still full shows that a skill which never started costs nothing.
    EXPECT_EQ(Hero().BlackBoard.Mana(), Hero().BlackBoard.MaxMana);
    EXPECT_FALSE(Hero().IsInvulnerable());
    EXPECT_FALSE(ButtonsWait());
  }
}

TEST_F(PlayerTest, AnXPressOrdersNothingAndASkillNeedsNoButton) {
  DrawWeapon();
  Controller().CreateOrderAttack(E_AttackType::X);
  RunFrames(5);
  EXPECT_EQ(Logged(LogLevel::Error, "Could not find any combo attack"), 1);
  EXPECT_EQ(Motion(), E_MotionType::None);

  // Goes straight to the controller, past the button and its countdown. The number counts from 1
  // here: 2 plays skill2.
  Controller().CreateOrderSkin(E_AttackType::O, 2);
  EXPECT_TRUE(RunUntilPlaying("skill2"));
}

TEST_F(PlayerTest, ASkillCutShortGivesBackTheRangeThatItRaised) {
  StartFight(TypePlayer::Warrior);
  const float reach = Hero().BlackBoard.WeaponRange;
  PressSkill(3);
  // The cut must come after the range has gone up, or there would be nothing to give back.
  ASSERT_TRUE(RunUntil([] { return Hero().BlackBoard.WeaponRange == 5; }));
  Controller().CreateOrderDodge();
  RunFrames(3);
  EXPECT_EQ(Hero().BlackBoard.WeaponRange, reach);
  EXPECT_FALSE(Hero().IsInvulnerable());
}

TEST_F(PlayerTest, DrawsItsWeaponEvenWhenThatInterruptsAnotherState) {
  Controller().CreateOrderDodge();
  RunFrames(3);
  // Handed to the blackboard directly in the middle of the roll, not ordered through the
  // controller. The clip must change at once, before another frame runs.
  auto& draw = AgentActionFactory::Create<AgentActionWeaponShow>();
  draw.Show = true;
  Hero().BlackBoard.ActionAdd(draw);
  EXPECT_TRUE(IsPlaying(Hero(), "draw"));
  EXPECT_TRUE(RunUntil([&] { return !draw.IsActive(); }, 2));
}

TEST_F(PlayerTest, SheathesStepsUpToALeverPullsItAndIsFreeAgain) {
  StartFight(TypePlayer::Samurai, R"(
Zone: {GameZone: {InteractionObjects: Lever}}
Lever:
  at: [1.8, 0, 0]
  InteractionLever: {RootTransform: Stand, InteractionObject: Handle, AnimON: shakeInjury}
  children: {Handle: {Animator: {clips: play/camera}}}
Stand: {at: [1.8, 0, 0], turn: 90}
)");
  DrawWeapon();
  Controller().CreateOrderUse();
  ASSERT_TRUE(RunUntilPlaying("lever"));
  // The weapon has to be away by the time the lever's clip starts, not merely by its end.
  EXPECT_EQ(Hero().BlackBoard.WeaponState, E_WeaponState::NotInHands);
  EXPECT_LT(Distance(Hero().Position(), Find("Stand").Position()), 0.05f);
  EXPECT_LT(Angle(Hero().Forward(), kRight), 1);
  ASSERT_TRUE(RunUntilAtRest());
  // Whatever the pull attaches the hero to, it must end without a parent.
  EXPECT_EQ(Hero().Object().Parent(), nullptr);
  EXPECT_TRUE(Controller().CouldAddnewOrder());
}

TEST_F(PlayerTest, ATeleportIsCompletedThoughAHitComesBetween) {
  StartFight(TypePlayer::Samurai, "Gate: {Teleport: {Destination: Far}}\nFar: {at: [8, 0, 8]}");
  Controller().Teleport(Get<Teleport>("Gate"));
  RunSeconds(0.5f);
  // Lands half a second into the teleport, before the hero has been seen to arrive.
  Hero().ReceiveEnviromentDamage(1, kZero);
  RunSeconds(2);
  EXPECT_LT(Distance(Hero().Position(), {8, 0, 8}), 0.1f);
  EXPECT_FALSE(Hero().BlackBoard.Stop());
  RunSeconds(1);
  // The fade may outlast the arrival, so it gets one more second to clear.
  EXPECT_EQ(GuiManager::Instance->Fade->color.a, 0);
}

}  // namespace
}  // namespace fb::test
