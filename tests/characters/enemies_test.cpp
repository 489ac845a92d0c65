/*
 * Plays fights with enemies placed around the player and judges them by what they leave behind:
 * wounds, clips, positions, time scale and log. Some tests let an enemy act by itself and run
 * frames until something shows, while others land a blow through Swing, which goes straight to the
 * zone's DoMeleeDamage. Positions matter throughout, because reach, cones, pushes and the enemies'
 * goals depend on them. Where a loop calls StartFight or StartLevel, the agents are fetched after
 * that call, as each pass has its own.
 */
#include "ai/ground.h"
#include "characters/anim_component.h"
#include "characters/effects/combat_effects_manager.h"
#include "characters/effects/component_chopped_body.h"
#include "characters/sets/anim_set_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "support/fight_test.h"
#include "support/level_test.h"
#include "support/sights.h"
#include "ui/play/ui_pause.h"

namespace fb::test {
namespace {

using enum E_EnemyType;

class EnemyTest : public FightTest {
 protected:
  bool RunUntilPlaying(const Agent& enemy, std::string_view clip, float limit = 15) {
    return RunUntil([&] { return IsPlaying(enemy, clip); }, limit);
  }
  /// The player's first attack, or its sixth, which breaks a block.
  static const AnimAttackData& Blow(bool breaking = false) {
    return Controller().AnimSet->AttackData[breaking ? 5 : 0];
  }
  // Deals the blow at once, without the player's attack clip, then runs six frames so that
  // reactions and pushes have begun when the test looks. With no target given, the blow takes in
  // whoever stands within its cone.
  void Swing(const AnimAttackData& blow, Ref<Agent> target = nullptr, bool critical = false,
             bool knockdown = false) {
    Mission::Instance->CurrentGameZone->DoMeleeDamage(Hero(), target, E_WeaponType::Katana, blow, critical,
                                                      knockdown);
    RunFrames(6);
  }
};

TEST_F(EnemyTest, AnAllyBehindThePlayerDoesNotHoldBackAnAttack) {
  SpawnDummy(Hero().Position() + kRight);
  // The attacker stands on the other side of the player, in line with the dummy. Its wish to step
  // back is set to 0 so that it cannot win over the attack this test waits for.
  Spawn(Peasant_Normal, Hero().Position() - kRight * 1.2f).BlackBoard.GOAP_CombatMoveBackwardRelevancy = 0;
  EXPECT_TRUE(RunUntil([] { return IsHurt(Hero()); }, 15));
}

class EveryEnemyTest : public EnemyTest, public testing::WithParamInterface<E_EnemyType> {};

TEST_P(EveryEnemyTest, ClosesInHurtsThePlayerAndIsBeatenAndClearedAway) {
  Agent& enemy = Spawn(GetParam(), {-8, 0, 3});
  ASSERT_TRUE(RunUntil([] { return IsHurt(Hero()); }, 15));

  // Run again and again by RunUntil. Health is refilled on each call so that the player outlasts
  // the enemy; beyond 4 units he walks towards it, and nearer he attacks. The joystick is not
  // released in between, hence the ReleaseJoystick after the fight.
  const auto fight = [&] {
    Hero().BlackBoard.SetHealth(Hero().BlackBoard.MaxHealth);
    const Vec3 way = enemy.Position() - Hero().Position();
    Length(way) > 4 ? PushJoystick({way.x, way.z}) : Controller().CreateOrderAttack(E_AttackType::O);
    return !enemy.IsAlive();
  };
  ASSERT_TRUE(RunUntil(fight, 120)) << enemy.BlackBoard.Health();
  ReleaseJoystick();
  // Only one enemy has died, so the whole score must be its experience.
  EXPECT_EQ(Game::Instance->Score, enemy.Experience);
  EXPECT_TRUE(RunUntil([&] { return !enemy.Object().IsActive(); }, 12));
  // Covers the entire fight, from the spawn to the clearing away of the body.
  EXPECT_EQ(Logged(LogLevel::Error) + Logged(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryEnemyTest,
                         testing::Values(Peasant_VeryEasy, Peasant_Easy, Peasant_Normal, Peasant_Hard,
                                         Peasant_Unfair, SwordsMan_Easy, SwordsMan_Normal,
                                         TwoSwordsMan_Normal, TwoSwordsMan_Hard, Bowman, MiniBoss01,
                                         BossDirize),
                         [](const auto& kind) { return std::string(EnumName(kind.param)); });

TEST_F(EnemyTest, EnemiesInOneLineDoNotWaitForEachOther) {
  // With the player at the origin, -6 puts him between the two peasants, and 8 puts the second
  // peasant behind the first.
  for (const float second : {-6.0f, 8.0f}) {
    StartFight();
    Spawn(Peasant_Normal, {6, 0, 0});
    Spawn(Peasant_Normal, {second, 0, 0});
    EXPECT_TRUE(RunUntil([] { return IsHurt(Hero()); })) << second;
  }
}

TEST_F(EnemyTest, ASwingHitsWhatIsInItsConePushesNearMissesAndGlancesOffTheInvulnerable) {
  // Ahead and aside are within reach, the latter at 45 degrees and about 1.8 away. Beyond has the
  // same angle on the other side but is about 2.8 away, and behind is near enough but outside the
  // cone. Shielded stands well within both, so only its invulnerability can spare it.
  Agent &ahead = SpawnDummy({0, 0, 2}), &aside = SpawnDummy({1.3f, 0, 1.3f}),
        &behind = SpawnDummy({0, 0, -2});
  Agent &beyond = SpawnDummy({-2, 0, 2}), &shielded = SpawnDummy({-1, 0, 1});
  shielded.BlackBoard.Invulnerable = true;
  RunFrames(3);
  // A copy, so that switching on the push does not change the attack data shared with the player's
  // controller.
  AnimAttackData blow = Blow();
  blow.UseImpuls = true;
  Swing(blow);
  EXPECT_TRUE(IsHurt(ahead) && IsHurt(aside));
  EXPECT_FALSE(IsHurt(behind) || IsHurt(beyond) || IsHurt(shielded));
  // Those missed are pushed away from the player: the one at z -2 goes further back and the one at
  // z 2 further forward.
  EXPECT_LT(behind.Position().z, -2);
  EXPECT_GT(beyond.Position().z, 2);
  EXPECT_EQ(Game::Instance->NumberOfBlockedHits, 1);
}

TEST_F(EnemyTest, AKnockdownFellsOnlyThoseThatCanFallAndTheyGetUpAgain) {
  Agent &peasant = SpawnDummy({-1.2f, 0, 1.2f}), &boss = Spawn(BossDirize, {0.8f, 0, 1.8f});
  // This flag is what lets an agent be felled. The boss is left as spawned, so the same blow
  // wounds him instead, while the peasant falls without a wound.
  peasant.BlackBoard.KnockDown = true;
  RunFrames(3);
  Swing(Blow(), nullptr, false, true);
  EXPECT_TRUE(peasant.IsKnockedDown() && !IsHurt(peasant));
  EXPECT_TRUE(!boss.IsKnockedDown() && IsHurt(boss));
  EXPECT_TRUE(RunUntilPlaying(peasant, "knockdownLoop"));
  EXPECT_TRUE(RunUntilPlaying(peasant, "knockdownUp"));
  EXPECT_TRUE(RunUntil([&] { return !peasant.IsKnockedDown(); }));
}

TEST_F(EnemyTest, AKillingBlowThrowsTheBodyAUnitAlongItOntoTheGround) {
  // The first victim is straight ahead and the second off to the side. Both must move 1 along z
  // and keep their x, so the throw follows the blow's direction and not the line from player to
  // victim.
  const std::pair<Vec3, Vec3> cases[] = {{kZero, {0, 0, 1.5f}}, {kZero, {0.7f, 0, 1.3f}}};
  for (const auto& [hero, victim] : cases) {
    StartFight();
    Hero().Object().SetPosition(hero);
    Agent& dying = SpawnDummy(victim);
    // Leaves so little health that the one blow kills.
    dying.BlackBoard.SetHealth(1);
    RunFrames(3);
    const Vec3 start = dying.Position();
    Swing(Blow(), &dying);
    ASSERT_FALSE(dying.IsAlive()) << victim.z;
    RunSeconds(3);
    EXPECT_NEAR(dying.Position().x, start.x, 0.05f) << victim.z;
    EXPECT_NEAR(dying.Position().z, start.z + 1, 0.05f) << victim.z;
    // A body at rest keeps the controller's skin width between itself and the ground, so its
    // height is that and not 0.
    EXPECT_NEAR(dying.Position().y, CharacterController::kSkin, 0.05f) << victim.z;
  }
}

/// A killing or felling blow towards a wall, rail or fence; no level is the walled yard.
struct BlowAtAWall {
  const char* level;
  Vec3 hero;
  Vec3 victim;
  // Chooses between the two ways of going down: a knockdown that the victim survives, or a killing
  // hit.
  bool fells = false;
};

class LyingBodyTest : public LevelTest {
 protected:
  /// Where every corner of the body's skinned meshes is drawn.
  static std::vector<Vec3> Figure(const Agent& body) {
    std::vector<Vec3> corners;
    for (const Ref<MeshRenderer>& renderer : body.Object().GetAllInChildren<MeshRenderer>()) {
      for (const Model::Part& part : renderer->model->parts) {
        // Parts without joints are left out, so only what follows the skeleton is measured, in the
        // pose of the moment.
        if (!part.mesh.joints.empty())
          std::ranges::copy(PosedVertices(*renderer, part.mesh), std::back_inserter(corners));
      }
    }
    return corners;
  }
  /// Of the corners, those that a wall, rail or fence parts from the middle of the body as it lies.
  static int BeyondWalls(const Agent& body) {
    const Vec3 middle = body.Position() + kUp * 0.3f;
    const std::vector<Vec3> figure = Figure(body);
    return static_cast<int>(std::ranges::count_if(figure, [&](const Vec3& corner) {
      return Physics::Linecast(middle, corner, kWallLayer).has_value();
    }));
  }
};

TEST_F(LyingBodyTest, ABodyLiesWhollyOnTheNearSideOfWallsRailsAndFences) {
  // Each victim stands 0.7 from the face: of the yard's far wall, level04's east terrace rail, and level01's
  // market fence, also where a barrel and a cask crowd it.
  const BlowAtAWall cases[] = {
      {nullptr, {0, 0, 9.5f}, {0, 0, 11.3f}},       {"level04", {-23, 2, 23.5f}, {-21.2f, 2, 23.5f}},
      {"level01", {25.5f, 0, 14}, {27.3f, 0, 14}},  {"level01", {25.5f, 0, 17.5f}, {27.3f, 0, 17.5f}},
      {nullptr, {0, 0, 9.5f}, {0, 0, 11.3f}, true}, {"level04", {-23, 2, 23.5f}, {-21.2f, 2, 23.5f}, true}};
  for (const auto& [level, hero, victim, fells] : cases) {
    level ? StartLevel(level) : StartFight();
    const std::string where =
        fmt::format("{} at z {}{}", level ? level : "yard", victim.z, fells ? ", felled" : "");
    Hero().Object().SetPosition(hero);
    Agent& dying = SpawnDummy(victim);
    // Turns the player towards the victim. Both the hit and the knockdown name him as their
    // source.
    Hero().Object().SetForward(Flat(victim - hero));
    RunFrames(3);
    // The standing victim must not reach through the wall before the blow, or the count taken
    // afterwards would say nothing about the fall.
    ASSERT_EQ(BeyondWalls(dying), 0) << where;
    const Vec3 start = dying.Position();
    if (fells) {
      dying.BlackBoard.KnockDown = true;
      dying.ReceiveKnockDown(Hero(), Normalized(Flat(victim - hero)));
      // The knockdown takes hold some frames after it is received, so the second of falling is
      // counted from when the motion has really changed.
      ASSERT_TRUE(RunUntil([&] { return dying.BlackBoard.MotionType == E_MotionType::Knockdown; })) << where;
      RunSeconds(1);
    } else {
      // Damage far above any health here, so that one hit kills.
      dying.ReceiveDamage(Hero(), E_WeaponType::Katana, 1e6f, Controller().AnimSet->AttackData[0]);
      ASSERT_FALSE(dying.IsAlive()) << where;
      RunSeconds(3);
    }
    EXPECT_EQ(BeyondWalls(dying), 0) << where;
    // A free throw is about 1 unit long but the wall is only 0.7 away, so the body has to be
    // fitted in. This limit keeps it from being carried far off to find room, and the height check
    // keeps it on its own floor, such as the terrace at height 2.
    EXPECT_LT(Distance(dying.Position(), start), 1.3f) << where;
    EXPECT_NEAR(dying.Position().y, start.y, 0.1f) << where;
  }
}

TEST_F(EnemyTest, ACriticalHitSlowsTimeAndLeavesACutBodyThatFadesAway) {
  const Agent& peasant = SpawnDummy({0, 0, 1.5f});
  // Set high enough that the first attack is sure to be critical. Unlike Swing, this test goes
  // through the controls, so the attack data in use has to be changed itself.
  Controller().AnimSet->AttackData[0].CriticalModificator = 110;
  DrawWeapon();
  Controller().CreateOrderAttack(E_AttackType::O);
  // The peasant's own object is switched off when the cut body takes its place. Time must still be
  // slowed at this moment.
  ASSERT_TRUE(RunUntil([&] { return !peasant.Object().IsActive(); }));
  EXPECT_LT(Time::Scale(), 1);
  ASSERT_EQ(World::FindAll<ComponentChoppedBody>().size(), 1u);
  EXPECT_TRUE(RunUntil([] { return World::FindAll<ComponentChoppedBody>().empty(); }));
  // Once the cut body has gone, both side effects of the critical hit must be over: the slowed
  // time and the player's invulnerability.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Hero().IsInvulnerable());
}

TEST_F(EnemyTest, ASwordsmanGivesGroundBehindHisGuardUntilItIsBroken) {
  Agent& swordsman = Spawn(SwordsMan_Easy, {0, 0, 1.2f});
  // With both limits at 0, neither rage nor berserk can draw him out of his guard, and the blows
  // meet a block.
  swordsman.BlackBoard.RageMax = swordsman.BlackBoard.BerserkMax = 0;
  ASSERT_TRUE(RunUntilPlaying(swordsman, "blockLoop"));
  Swing(Blow());
  EXPECT_TRUE(IsPlaying(swordsman, "blockHit"));
  ASSERT_TRUE(RunUntilPlaying(swordsman, "blockLoop", 1));
  // The blocked blow drives him from 1.2 to about 1.95, some 0.75 back, before he holds his guard
  // again.
  EXPECT_NEAR(swordsman.Position().z, 1.95f, 0.05f);
  // The sixth attack breaks the guard. It costs him the block but no health, so a wound takes a
  // further blow.
  Swing(Blow(true));
  EXPECT_TRUE(IsPlaying(swordsman, "blockFailed"));
  EXPECT_FALSE(swordsman.IsBlocking() || IsHurt(swordsman));
}

TEST_F(EnemyTest, AGuardThatItsPlanGivesUpIsLoweredAndRaisedAfreshLater) {
  Agent& swordsman = Spawn(SwordsMan_Easy, {0, 0, 1.2f});
  BlackBoard& board = swordsman.BlackBoard;
  board.RageMax = board.BerserkMax = 0;
  board.DodgeModificator = 100;  // ready to block again as soon as the goal has rested
  // Catches him while the guard is still going up, so that the plan is given up in the middle of
  // the block.
  ASSERT_TRUE(RunUntilPlaying(swordsman, "blockStart"));
  // Beyond the block's 4 units but within the 4.5 of combat: the plan ends and no other goal moves him.
  Hero().Object().SetPosition({0, 0, 1.2f - 4.3f});
  EXPECT_TRUE(RunUntil([&] { return !swordsman.IsBlocking(); }, 0.5f));
  // Back within the block's reach. Seeing blockStart again shows that the guard is raised from the
  // beginning and not resumed.
  Hero().Object().SetPosition({});
  EXPECT_TRUE(RunUntilPlaying(swordsman, "blockStart", 4));
  EXPECT_EQ(Logged(LogLevel::Error), 0);
}

TEST_F(EnemyTest, AGuardThatIsStillWantedRefusesASecondBlock) {
  Agent& swordsman = Spawn(SwordsMan_Easy, {0, 0, 1.2f});
  swordsman.BlackBoard.RageMax = swordsman.BlackBoard.BerserkMax = 0;
  ASSERT_TRUE(RunUntilPlaying(swordsman, "blockLoop"));
  AgentActionBlock& stray = AgentActionFactory::Create<AgentActionBlock>();
  // The second block is added by hand while the first is running. It must fail within this very
  // call, as no frame runs before the check, and the log must say so exactly once. The guard
  // itself goes on undisturbed.
  swordsman.BlackBoard.ActionAdd(stray);
  EXPECT_TRUE(stray.IsFailed());
  EXPECT_EQ(Logged(LogLevel::Error, "obsolete AgentActionBlock arrived"), 1);
  RunFrames(3);
  EXPECT_TRUE(IsPlaying(swordsman, "blockLoop"));
}

TEST_F(EnemyTest, ASwordsmanWhoseBerserkIsFullStrikesBackOutOfHisGuard) {
  Agent& swordsman = Spawn(SwordsMan_Easy, {0, 0, 1.2f});
  // Only rage is kept out here. BerserkMax stays as it is, because filling Berserk up to it is
  // what sets off the counter.
  swordsman.BlackBoard.RageMax = 0;
  ASSERT_TRUE(RunUntilPlaying(swordsman, "blockLoop"));
  swordsman.BlackBoard.Berserk = swordsman.BlackBoard.BerserkMax;
  EXPECT_TRUE(RunUntilPlaying(swordsman, "counter", 1));
  EXPECT_TRUE(RunUntil([] { return IsHurt(Hero()); }, 2));
}

TEST_F(EnemyTest, TheWhirlAndTheRollHurtAndShowTheirEffectsWhichGoBackToTheirPools) {
  // Pointers to members, so that the same steps can run on either pool of the manager.
  const std::pair<E_EnemyType, CombatEffectsManager::CombatEffect CombatEffectsManager::*> cases[] = {
      {TwoSwordsMan_Normal, &CombatEffectsManager::Whirl}, {MiniBoss01, &CombatEffectsManager::Roll}};
  for (const auto& [type, member] : cases) {
    SCOPED_TRACE(EnumName(type));
    StartFight();
    const CombatEffectsManager::CombatEffect& pool = (*CombatEffectsManager::Instance).*member;
    // The effect at the head of the cache is the next to be handed out. It is held here so that it
    // can still be watched once it has left the cache.
    const Ref<SceneObject> effect = pool.Cache.Peek()->Transform;
    Agent& enemy = Spawn(type, {0, 0, 4});
    enemy.BlackBoard.RageMax = 0;
    // A full berserk with rage kept out brings on the special attack under test.
    enemy.BlackBoard.Berserk = 100;
    ASSERT_TRUE(RunUntil([&] { return effect->IsActive(); }));
    EXPECT_EQ(effect->Parent(), &enemy.Object());
    EXPECT_TRUE(RunUntil([&] { return !effect->IsActive(); }));
    EXPECT_TRUE(IsHurt(Hero()));
    // As many effects in the cache as the pool owns means that none is still lent out.
    EXPECT_EQ(pool.Cache.Count(), pool.Size());
  }
}

TEST_F(EnemyTest, OnHardOnlyAnOrdinaryBlowHitsHarderAndARollingPlayerTakesNoneOfThem) {
  using enum E_GameDifficulty;
  using Hit = void (*)(Agent & enemy, const AnimAttackData& data);
  const Hit blow = [](Agent& enemy, const AnimAttackData& data) {
    Mission::Instance->CurrentGameZone->DoMeleeDamage(enemy, nullptr, E_WeaponType::Katana, data, false,
                                                      false);
  };
  // What a whirl and a rolling charge call, with the reach they pass.
  const Hit spin = [](Agent& enemy, const AnimAttackData& data) {
    Mission::Instance->CurrentGameZone->DoDamageToPlayer(enemy, data, 1.5f);
  };
  // From a hit of 10, Hard makes the ordinary blow 12 but leaves the spin at 10, while Easy lowers
  // the spin to 8. Rolling brings either down to 0.
  const struct {
    Hit hit;
    E_GameDifficulty difficulty;
    bool rolling;
    float taken;
  } cases[] = {{blow, Hard, false, 12}, {blow, Normal, false, 10}, {spin, Hard, false, 10},
               {spin, Easy, false, 8},  {blow, Hard, true, 0},     {spin, Hard, true, 0}};
  Agent& enemy = SpawnDummy(Hero().Position() + kForward);
  AnimAttackData data;
  data.HitDamage = 10;
  // Any angle counts and armour is 0, so the health lost is the damage after difficulty and
  // nothing else.
  data.HitAngle = AnimAttackData::kAnyAngle;
  Hero().BlackBoard.m_Armor = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Hero().BlackBoard.SetHealth(Hero().BlackBoard.MaxHealth);
    // Set directly, as the hit lands in the same frame and no roll has to be played. Health is
    // refilled for each row so that losses do not add up.
    Hero().BlackBoard.MotionType = row.rolling ? E_MotionType::Roll : E_MotionType::None;
    Game::Instance->GameDifficulty = row.difficulty;
    row.hit(enemy, data);
    EXPECT_NEAR(Hero().BlackBoard.MaxHealth - Hero().BlackBoard.Health(), row.taken, 0.001f);
  }
}

TEST_F(EnemyTest, AShotThatEndsAsTheGameIsPausedLeavesItPaused) {
  Agent& bowman = Spawn(Bowman, {0, 0, 6});
  const AnimFSM& machine = bowman.Object().Get<AnimComponent>()->FSM.value();
  // Waits for the narrow moment when the clip has finished but the enemy still counts as
  // attacking. What ends the shot then runs during the pause, and must not set the time scale
  // going again.
  ASSERT_TRUE(RunUntil(
      [&] {
        return bowman.BlackBoard.MotionType == E_MotionType::Attack && machine.CurrentAnimState->IsFinished();
      },
      30));
  UIPause::Instance()->PauseGame();
  RunFrames(3);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(EnemyTest, TheFinalBossFlinchesInThreePhasesAndThenStrikesBack) {
  Agent& boss = SpawnDummy({0, 0, 2}, BossDirize);
  RunFrames(3);
  for (const char* phase : {"injury1", "injury2", "injury3"}) {
    // The same blow each time; the number of blows before it decides which injury clip plays.
    Swing(Blow());
    EXPECT_TRUE(IsPlaying(boss, phase)) << phase;
  }
  ASSERT_TRUE(RunUntilPlaying(boss, "attackInjury", 3));
  EXPECT_TRUE(RunUntil([] { return IsHurt(Hero()); }, 2));
}

}  // namespace
}  // namespace fb::test
