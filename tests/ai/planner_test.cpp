/*
 * Runs the goal planner on live agents in a fight scene. Most tests let Character() spawn an
 * opponent and overwrite one agent's world state and blackboard, then ask for a plan, a goal's
 * relevancy, a full ManageGoals() pass or one action driven by hand. The hero, the difficulty and
 * the mission-wide LastAttackTime are shared by all agents, so tests set what they depend on just
 * before they ask. Loops that go through several cases call ClearTheYard() after each one, so the
 * next case does not meet the last one's enemies.
 */
#include <deque>

#include "ai/goap_action.h"
#include "ai/goap_manager.h"
#include "ai/mission_black_board.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "support/fight_test.h"

namespace fb::test {
namespace {

using enum E_EnemyType;
using enum E_PropKey;
using Goal = E_GOAPGoals;
using Event = E_EventTypes;

// Lets the player stand in the same tables as the enemies. Character() tests for this value and
// never passes it to Spawn().
constexpr E_EnemyType kPlayer = None;
constexpr WorldStateProp kHostile{E_ATTACK_TARGET, true}, kArmed{E_WEAPON_IN_HANDS, true};
constexpr WorldStateProp kFacing{E_LOOKING_AT_TARGET, true}, kInReach{E_IN_WEAPONS_RANGE, true};
// kAway is the one property here that holds false: it marks a position that is still to be
// reached.
constexpr WorldStateProp kInCombat{E_IN_COMBAT_RANGE, true}, kAway{E_AT_TARGET_POS, false};

// GetGoal() may return null, as Character() allows for, but here the result is dereferenced at
// once: ask only for goals that the agent has registered.
GOAPGoal& GoalOf(Agent& agent, Goal goal) { return *agent.m_GoalManager->GetGoal(goal); }

// E_INVALID stands for having no goal, so a test can compare the result without a null check of
// its own.
Goal CurrentGoal(const Agent& agent) {
  return agent.CurrentGOAPGoal() ? agent.CurrentGOAPGoal()->GoalType : Goal::E_INVALID;
}

// Joins the steps in the order they would run, with single spaces, as in "weaponShow
// gotoMeleeRange orderAttack". A missing plan gives "no plan", which differs from the empty text
// that a plan without steps would give.
std::string StepNames(const std::optional<GOAPPlan>& plan) {
  if (!plan) return "no plan";
  std::string names;
  for (const GOAPAction* step : plan->Steps())
    names += fmt::format("{}{}", names.empty() ? "" : " ", EnumName(step->Type));
  return names;
}

class PlannerTest : public FightTest {
 protected:
  /// One that has registered its goals, and knows the state and nothing else.
  Agent& Character(E_EnemyType type, const WorldState& state, float distance = 4) {
    // An enemy is spawned in either case, because the player needs a target too: for him it is a
    // Peasant_Normal at the given distance along +Z.
    Agent& enemy = Spawn(type == kPlayer ? Peasant_Normal : type, {0, 0, distance});
    RunFrames();
    Agent& agent = type == kPlayer ? Hero() : enemy;
    agent.m_GoalManager->Reset();
    // The initial state is written first and the caller's properties go on top, so a test names
    // only what differs. In the other order the defaults could overwrite them.
    agent.WriteInitialWorldState();
    agent.WorldState.Apply(state);
    agent.BlackBoard.DesiredTarget = type == kPlayer ? &enemy : &Hero();
    // Set by hand to the spawning distance, so that a test starts from the exact figure it asked
    // for.
    agent.BlackBoard.DistanceToTarget = distance;
    // Goes through every kind below E_COUNT. An agent registers only some of them, so null is
    // expected here. The evaluation time is zeroed so that a wait begun during the frames above
    // does not carry over into the test.
    for (int kind = 0; kind < static_cast<int>(Goal::E_COUNT); ++kind) {
      if (GOAPGoal* goal = agent.m_GoalManager->GetGoal(static_cast<Goal>(kind)))
        goal->NextEvaluationTime = 0;
    }
    return agent;
  }

  // Puts back the hero's world state but not his blackboard, so a test that takes his health has
  // to restore it itself. The fallen are skipped, as only living enemies are handed back, and then
  // 0.6 seconds pass before the next case spawns its own.
  void ClearTheYard() {
    Hero().WriteInitialWorldState();
    for (const Ref<Agent>& enemy : Mission::Instance->CurrentGameZone->Enemies) {
      if (enemy->IsAlive()) Mission::Instance->ReturnHuman(enemy->Object());
    }
    RunSeconds(0.6f);
  }

  /// Whether the enemy, in full rage and with the turn open, would attack with a body standing there.
  bool TakesTheTurnToAttack(Agent& enemy, const std::optional<Vec3>& body) {
    enemy.BlackBoard.Rage = enemy.BlackBoard.RageMax;
    // Ten seconds is far beyond the two to three seconds that hold an enemy back in the test of
    // rage and difficulty below, so only the body, the scenery or the distance can still decide
    // the answer.
    MissionBlackBoard::Instance->LastAttackTime = Time::SinceLevelLoad() - 10;
    if (body) SpawnDummy(*body);
    return GoalOf(enemy, Goal::E_KILL_TARGET).CalculateGoalRelevancy() > 0;
  }
};

// One row of the plan table: the character and its situation, and the steps expected from it. The
// last three fields have defaults, so a row spells them out only where they matter to the choice
// of steps.
struct PlanCase {
  E_EnemyType character;
  Goal goal;
  WorldState state;
  // Step names as StepNames() joins them, or "no plan" where the search has to fail.
  std::string_view plan;
  float distance = 4;
  float berserk = 0;
  E_MotionType motion = E_MotionType::None;
};

// clang-format off
const PlanCase kPlans[] = {
  {kPlayer, Goal::E_GOTO, {kAway}, "move"},
  {kPlayer, Goal::E_ORDER_ATTACK, {kArmed, kInReach}, "orderAttack"},
  {kPlayer, Goal::E_ORDER_ATTACK, {}, "weaponShow gotoMeleeRange orderAttack"},
  {kPlayer, Goal::E_ORDER_ATTACK, {kArmed}, "rollToTarget orderAttack", 5.5f},
  {kPlayer, Goal::E_ORDER_DODGE, {}, "orderDodge"},
  {kPlayer, Goal::E_ORDER_USE, {{E_USE_WORLD_OBJECT, true}, kArmed, kAway}, "gotoPos weaponHide useLever"},
  {kPlayer, Goal::E_TELEPORT, {{E_TELEPORT, true}}, "teleport"},
  {kPlayer, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, Event::Hit}}, "injury"},
  {kPlayer, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, Event::Knockdown}}, "no plan"},
  {Peasant_Normal, Goal::E_KILL_TARGET, {kHostile}, "lookatTarget weaponShow gotoMeleeRange attackMeleeOnce"},
  {Peasant_Normal, Goal::E_COMBAT_MOVE_FORWARD, {kArmed}, "combatMoveForward", 5.9f},
  {Peasant_Normal, Goal::E_COMBAT_MOVE_FORWARD, {}, "weaponShow combatRunForward", 6},
  {Peasant_Normal, Goal::E_COMBAT_MOVE_BACKWARD, {kArmed, kInCombat}, "combatMoveBackward"},
  {Peasant_Normal, Goal::E_COMBAT_MOVE_LEFT, {kArmed}, "combatMoveLeft"},
  {Peasant_Normal, Goal::E_CALM, {kArmed}, "weaponHide"},
  {Peasant_Normal, Goal::E_ALERT, {kArmed}, "no plan"},
  {Peasant_Normal, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, Event::Knockdown}}, "knockdown"},
  {Peasant_Normal, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, Event::Died}}, "death"},
  {SwordsMan_Normal, Goal::E_DO_BLOCK, {}, "block"},
  {SwordsMan_Normal, Goal::E_IDLE_ANIM, {}, "tount"},
  {SwordsMan_Normal, Goal::E_KILL_TARGET, {kHostile, kArmed, kFacing, kInReach}, "attackMeleeOnce", 2, 80},
  {SwordsMan_Normal, Goal::E_KILL_TARGET, {kHostile, kArmed, kFacing, kInReach}, "attackCounter", 2, 80, E_MotionType::Block},
  {TwoSwordsMan_Hard, Goal::E_KILL_TARGET, {kHostile, kArmed, kFacing}, "gotoMeleeRange attackMeleeTwoSwords", 4, 75},
  {TwoSwordsMan_Hard, Goal::E_KILL_TARGET, {kHostile, kArmed}, "lookatTarget attackWhirl", 4, 76},
  {Bowman, Goal::E_KILL_TARGET, {kHostile, kArmed, kInReach}, "lookatTarget attackBow"},
  {MiniBoss01, Goal::E_KILL_TARGET, {kHostile, kArmed, kFacing}, "attackRoll", 4, 80},
  {MiniBoss01, Goal::E_PLAY_ANIM, {{E_PLAY_ANIM, true}}, "playAnim"},
  {BossDirize, Goal::E_KILL_TARGET, {kHostile, kArmed, kFacing, kInReach}, "attackBoss", 4, 80},
  {BossDirize, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, Event::Hit}}, "injuryDirize"},
};
// clang-format on

TEST_F(PlannerTest, EachCharacterFindsTheExpectedPlan) {
  for (const PlanCase& row : kPlans) {
    SCOPED_TRACE(fmt::format("{} {} {}", EnumName(row.character), EnumName(row.goal), row.state.ToString()));
    Agent& agent = Character(row.character, row.state, row.distance);
    // Written after Character() so that its frames cannot change them. They can decide between
    // attacks where the world state is the same: SwordsMan_Normal at berserk 80 gets
    // attackMeleeOnce with motion None, but attackCounter with motion Block.
    agent.BlackBoard.Berserk = row.berserk;
    agent.BlackBoard.MotionType = row.motion;
    // The goal is handed straight to BuildPlan(), so its relevancy plays no part: a row tests
    // which steps are found, not whether the agent would want them.
    EXPECT_EQ(StepNames(agent.m_GoalManager->BuildPlan(GoalOf(agent, row.goal))), row.plan);
    // A failed search must log its error exactly once and a successful one not at all. Rows that
    // follow a "no plan" row expect zero again, so matches from earlier rows must not be counted.
    EXPECT_EQ(Logged(LogLevel::Error, " - FAILED , no node "), row.plan == "no plan" ? 1 : 0);
    ClearTheYard();
  }
}

/// Every node has two neighbours, and none is the end.
struct EndlessMaze : AStarMap, AStarGoal {
  int GetNumAStarNeighbours(const AStarNode&) override { return 2; }
  AStarNodeId GetAStarNeighbour(const AStarNode&, int) override { return 1; }
  // Makes a new node on every call, even for an id it has made before, so the search never runs
  // out of nodes.
  AStarNode* CreateANode(AStarNodeId id) override { return &nodes.emplace_back(AStarNode{.NodeID = id}); }
  bool CompareNodes(const AStarNode&, const AStarNode&) override { return false; }
  float GetHeuristicDistance(Agent&, AStarNode&, bool) override { return 1; }
  float GetActualCost(const AStarNode&, AStarNode&) override { return 1; }
  // A backstop: should the engine's own bound fail, the search still ends once there are more than
  // 5000 nodes, and the test does not hang.
  bool IsAStarFinished(const AStarNode*) override { return nodes.size() > 5000; }

  // A deque, because emplace_back() leaves the addresses of its earlier elements valid.
  // CreateANode() hands those addresses out, and a growing vector would move the nodes away from
  // under them.
  std::deque<AStarNode> nodes;
};

TEST_F(PlannerTest, AnEndlessSearchGivesUpAtItsBound) {
  EndlessMaze maze;
  AStarStorage storage;
  AStarEngine engine;
  // The maze is passed twice because it plays both parts, the map and the goal.
  engine.Setup(maze, storage, maze);
  engine.RunAStar(Hero());
  EXPECT_EQ(engine.CurrentNode, nullptr);
  // New nodes come in twos, one for each neighbour, so the count may miss the bound by a little.
  EXPECT_NEAR(maze.nodes.size(), AStarEngine::kMaxNodes, 2);
}

TEST_F(PlannerTest, OnlyAStrictlyMoreRelevantGoalTakesOverAndTheOldOneRests) {
  Agent& hero = Character(kPlayer, {kAway});
  GOAPManager& manager = *hero.m_GoalManager;
  // A kind that is already registered is refused with null, so the agent keeps the goal it has.
  EXPECT_EQ(manager.AddGoal(Goal::E_GOTO), nullptr);
  // Must be set before the goal is given up: it is the rest that IsDisabled() looks for at the
  // end.
  hero.BlackBoard.GOAP_GoToDelay = 1;
  manager.ManageGoals();
  ASSERT_EQ(CurrentGoal(hero), Goal::E_GOTO);

  hero.WorldState.SetWSProperty(E_ALERTED, true);
  // A tie: both goals are now equally relevant, and the running one stays. The 0.05 added further
  // down is enough to turn it.
  hero.BlackBoard.GOAP_AlertRelevancy = hero.BlackBoard.GOAP_GoToRelevancy;
  manager.ManageGoals();
  EXPECT_EQ(CurrentGoal(hero), Goal::E_GOTO);
  hero.BlackBoard.GOAP_AlertRelevancy += 0.05f;
  manager.ManageGoals();
  EXPECT_EQ(CurrentGoal(hero), Goal::E_ALERT);
  EXPECT_TRUE(GoalOf(hero, Goal::E_GOTO).IsDisabled());
}

TEST_F(PlannerTest, OnlyAHitBreaksIntoAStepThatIsNotInterruptible) {
  // Being alerted makes E_ALERT the first goal. Its step is the one that may not be interrupted.
  Agent& hero = Character(kPlayer, {{E_ALERTED, true}});
  hero.m_GoalManager->ManageGoals();
  hero.WorldState.SetWSProperty(E_ORDER, AgentOrder::E_OrderType::E_DODGE);
  // With this off, neither the dodge order nor the hit may replace the goal that is running.
  hero.BlackBoard.ReactOnHits = false;
  hero.WorldState.SetEvent(Event::Hit);
  hero.m_GoalManager->ManageGoals();
  EXPECT_EQ(CurrentGoal(hero), Goal::E_ALERT);
  // The event is not set a second time: the hit from before is still in the world state, and now
  // it breaks in while the dodge order still does not.
  hero.BlackBoard.ReactOnHits = true;
  hero.m_GoalManager->ManageGoals();
  EXPECT_EQ(CurrentGoal(hero), Goal::E_REACT_TO_DAMAGE);
}

TEST_F(PlannerTest, AnEnemyAttacksWhenItIsAngryAndNoOtherHasJustAttacked) {
  Agent& enemy = Character(Peasant_Normal, {kHostile, kInCombat});
  BlackBoard& board = enemy.BlackBoard;
  // Gives the relevancy as a share of its configured maximum, so the expected values hold however
  // GOAP_KillTargetRelevancy is tuned. Every call sets rage, time and difficulty anew, so the
  // calls do not depend on each other.
  const auto urge = [&](float rage, float secondsSinceAnyAttack, E_GameDifficulty difficulty) {
    board.Rage = rage;
    MissionBlackBoard::Instance->LastAttackTime = Time::SinceLevelLoad() - secondsSinceAnyAttack;
    Game::Instance->GameDifficulty = difficulty;
    return GoalOf(enemy, Goal::E_KILL_TARGET).CalculateGoalRelevancy() / board.GOAP_KillTargetRelevancy;
  };
  board.DontAttackTimer = 2;
  // Rage 50 gives half the urge and 100 the whole. Rage 24 gives nothing at all rather than 0.24,
  // so there is a threshold between 24 and 50.
  EXPECT_FLOAT_EQ(urge(50, 2.1f, E_GameDifficulty::Normal), 0.5f);
  EXPECT_EQ(urge(24, 2.1f, E_GameDifficulty::Normal), 0);
  // The timer of 2 holds as it is on Normal, where 1.9 seconds are too few and 2.1 enough. On Easy
  // the wait is longer: 2.9 seconds are still too few and 3.1 are enough.
  EXPECT_EQ(urge(50, 1.9f, E_GameDifficulty::Normal), 0);
  EXPECT_EQ(urge(50, 2.9f, E_GameDifficulty::Easy), 0);
  EXPECT_FLOAT_EQ(urge(100, 3.1f, E_GameDifficulty::Easy), 1);
  // Relies on what the last urge() call left behind: full rage and an open turn.
  enemy.m_GoalManager->ManageGoals();
  EXPECT_EQ(CurrentGoal(enemy), Goal::E_KILL_TARGET);
  // Taking up the goal claims the turn for all enemies by stamping the current time. No frame runs
  // in between, so the two times can be compared exactly.
  EXPECT_EQ(MissionBlackBoard::Instance->LastAttackTime, Time::SinceLevelLoad());
}

/// Its eyes last saw the player standing; the player fell later in the frame, and the eyes see that only at
/// the next physics step. Its tick drops the fallen target at once, or a tick later when it first gives back
/// an ended action.
TEST_F(PlannerTest, AnEnemyStartsNoAttackOnceItsTargetHasFallen) {
  for (const bool endedAction : {false, true}) {
    SCOPED_TRACE(endedAction ? "giving back an ended action first" : "with nothing to give back");
    Agent& bowman =
        Character(Bowman, {kHostile, kArmed, kInReach, kInCombat, {E_ALERTED, true}, {E_IDLING, false}}, 1);
    BlackBoard& board = bowman.BlackBoard;
    // The reset comes first, and the target is written again after it, so the case does not lean
    // on what Character() left on the board.
    board.Reset();
    board.DesiredTarget = &Hero();
    // High enough to attack, so only the fall of the target can be what holds the bowman back.
    board.Rage = 0.75f * board.RageMax;
    if (endedAction) {
      board.ActionAdd(AgentActionFactory::Create<AgentActionIdle>());
      // Index 0 is the action just added, because the reset above left the list empty. Marked as a
      // success, it waits there for the tick to give it back.
      board.ActionGet(0).SetSuccess();
    }
    MissionBlackBoard::Instance->LastAttackTime = Time::SinceLevelLoad() - 10;
    Hero().BlackBoard.SetHealth(0);
    // One tick of this agent alone and not a whole frame, so no physics step corrects what its
    // eyes last saw.
    bowman.UpdateAgent();
    EXPECT_NE(CurrentGoal(bowman), Goal::E_KILL_TARGET);
    EXPECT_EQ(Logged(LogLevel::Error, " - FAILED , no node "), 0);
    // The time is still the one set ten seconds back, so no turn was spent on the fallen player.
    EXPECT_LT(MissionBlackBoard::Instance->LastAttackTime, Time::SinceLevelLoad());
    // Before the yard is cleared, since time runs there and the second pass needs a living player.
    Hero().BlackBoard.SetHealth(Hero().BlackBoard.MaxHealth);
    ClearTheYard();
  }
}

/// It stands 4 units off on +Z, facing the player, and would walk up to 1.65 units from him. A body whose
/// centre is within about 0.8 units of that way meets its own; the narrower look ahead sees only 0.4 units
/// aside.
TEST_F(PlannerTest, AnEnemyOutOfReachTakesTheTurnToAttackOnlyWithNoBodyOnItsWayUp) {
  // The enemy walks along x = 0, so a body's x is its distance aside: 0.5 and 0.7 are within 0.8
  // and bar the way, 0.9 is not. The body at (0.5, 1.2) lies past the stop at z = 1.65 but only
  // about 0.67 from it, so it bars the way too. In the last row the enemy starts at 1.6, already
  // within reach.
  const struct {
    std::optional<Vec3> body;
    float distance;
    bool attacks;
  } cases[] = {
      {std::nullopt, 4, true},           // a clear way
      {Vec3{0.5f, 0, 2.5f}, 4, false},   // half across the way
      {Vec3{-0.7f, 0, 3.2f}, 4, false},  // at its first steps
      {Vec3{0.5f, 0, 1.2f}, 4, false},   // where it would stop
      {Vec3{0.9f, 0, 2.5f}, 4, true},    // passed close by
      {Vec3{0, 0, 5}, 4, true},          // behind it
      {Vec3{0.7f, 0, 1}, 1.6f, true},    // within reach it need not walk
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.body
                     ? fmt::format("a body at ({}, {}), {} units off", row.body->x, row.body->z, row.distance)
                     : fmt::format("no body, {} units off", row.distance));
    Agent& enemy = Character(Peasant_Normal, {kHostile, kInCombat}, row.distance);
    EXPECT_EQ(TakesTheTurnToAttack(enemy, row.body), row.attacks);
    ClearTheYard();
  }
}

/// A berserk mini-boss 6 units off on +Z rolls in past a fellow on its way, which the roll thrusts aside, but
/// not into a rail, which would stop it as it stops a walk.
TEST_F(PlannerTest, ABerserkMiniBossOutOfReachRollsPastFellowsButNotIntoARail) {
  const struct {
    std::string_view name, scenery;
    std::optional<Vec3> body;
    bool attacks;
  } cases[] = {
      {"a clear way", {}, std::nullopt, true},
      {"a body on its way", {}, Vec3{0.3f, 0, 3.5f}, true},
      {"a body where it would stop", {}, Vec3{-0.4f, 0, 2.2f}, true},
      {"a rail across its way", "Rail: {at: [0, 0.5, 4], BoxCollider: {size: [4, 1, 0.2]}}", std::nullopt,
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A new fight has to start before Character() spawns anyone into it. Rows without scenery keep
    // the yard as it is, so the rail would stay for any row after it; it stands last.
    if (!row.scenery.empty()) StartFight(TypePlayer::Samurai, row.scenery);
    Agent& boss = Character(MiniBoss01, {kHostile, kInCombat}, 6);
    // Berserk is what makes the roll available: the plan table expects attackRoll from this boss
    // at 80.
    boss.BlackBoard.Berserk = boss.BlackBoard.BerserkMax;
    EXPECT_EQ(TakesTheTurnToAttack(boss, row.body), row.attacks);
    ClearTheYard();
  }
}

/// It walks up from 3.5 units off while its target steps back. An enemy's blow closes no distance of its own,
/// so from out of reach it would cut the air; the player's blow walks the rest.
TEST_F(PlannerTest, AWalkUpThatEndsOutOfReachEndsAnEnemysPlanButNotThePlayers) {
  const struct {
    E_EnemyType character;
    float stepBack;
    bool goesOn;
  } cases[] = {
      {Peasant_Normal, 0, true}, {Peasant_Normal, 0.5f, false}, {Peasant_Normal, 2, false},
      {MiniBoss01, 0, true},     {MiniBoss01, 1, false},        {kPlayer, 2, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{}, its target {} units back", EnumName(row.character), row.stepBack));
    Agent& agent = Character(row.character, {}, 3.5f);
    // The last enemy in the list is the one that Character() has just spawned: the agent itself in
    // the enemy rows, the player's target in the last.
    for (const Ref<Agent>& each : {Ref<Agent>(&Hero()), Mission::Instance->CurrentGameZone->Enemies.back()})
      each->BlackBoard.DontUpdate = true;  // Nothing but this step.
    GOAPAction& approach = *agent.GetAction(E_GOAPAction::gotoMeleeRange);
    // Activated before the target moves, so the walk begins toward the old place. It is driven by
    // hand, without a plan or the goal manager.
    approach.Activate();
    SceneObject& target = agent.BlackBoard.DesiredTarget->Object();
    // Moves the target straight away from the agent: with 0.5, a player at z = 0 facing an enemy
    // at z = 3.5 goes to z = -0.5.
    target.SetPosition(target.Position() + Normalized(target.Position() - agent.Position()) * row.stepBack);
    EXPECT_TRUE(RunUntil([&] { return approach.IsActionComplete() || !approach.ValidateAction(); }, 5));
    EXPECT_EQ(approach.IsActionComplete(), row.goesOn);
    // Both checks expect the same value: a walk that ends out of reach is neither complete nor
    // valid, and that is what ends the plan.
    EXPECT_EQ(approach.ValidateAction(), row.goesOn);
    approach.Deactivate();
    ClearTheYard();
  }
}

TEST_F(PlannerTest, FearBacksAnEnemyOffButNotOverAnEdge) {
  Agent& enemy = Character(Peasant_Normal, {kInCombat, {E_ALERTED, true}, {E_AHEAD_OF_ENEMY, true}});
  enemy.BlackBoard.Fear = 50;
  // The edge is at z = 13 and the player is on the near side, so backing away from him leads
  // toward it. Fear 50 gives 0.35 with 5 metres left, half of that with 3 and nothing with 1.5.
  const auto urgeAt = [&](float metresFromEdge) {
    enemy.Object().SetPosition({0, 0, 13 - metresFromEdge});
    return GoalOf(enemy, Goal::E_COMBAT_MOVE_BACKWARD).CalculateGoalRelevancy();
  };
  EXPECT_FLOAT_EQ(urgeAt(5), 0.35f);
  EXPECT_FLOAT_EQ(urgeAt(3), 0.175f);
  EXPECT_EQ(urgeAt(1.5f), 0);
}

TEST_F(PlannerTest, TheUseOfALeverClearsItsOrderUnderAnyGoal) {
  Agent& hero = Character(kPlayer, {{E_ORDER, AgentOrder::E_OrderType::E_USE}});
  // Deactivated without having been activated or planned, so clearing the order cannot depend on
  // which goal is current. A leftover E_USE would keep the next order from being accepted.
  hero.GetAction(E_GOAPAction::useLever)->Deactivate();
  EXPECT_TRUE(hero.BlackBoard.IsOrderAddPossible(AgentOrder::E_OrderType::E_GOTO));
}

TEST_F(PlannerTest, ARollToATargetMayLoseItOnTheWay) {
  Agent& hero = Character(kPlayer, {}, 6);
  GOAPAction& roll = *hero.GetAction(E_GOAPAction::rollToTarget);
  roll.Activate();
  // The target goes while the roll is active, so Deactivate() has to cope with null and must not
  // report that a target is in reach.
  hero.BlackBoard.DesiredTarget = nullptr;
  roll.Deactivate();
  EXPECT_FALSE(hero.WorldState.GetBool(E_IN_WEAPONS_RANGE));
}

TEST_F(PlannerTest, AStepStaysCompleteWhenItsActionIsInUseAgain) {
  Agent& boss = Character(BossDirize, {{E_EVENT, Event::Hit}});
  GOAPAction& injury = *boss.GetAction(E_GOAPAction::injuryDirize);
  injury.Activate();
  EXPECT_FALSE(injury.IsActionComplete());
  // The step has just posted its action, so it is the last in the list. Only its address matters
  // from here on.
  const AgentAction& posted = boss.BlackBoard.ActionGet(boss.BlackBoard.ActionCount() - 1);
  // The reset hands the action back to the factory. The loop below then draws actions until that
  // same object comes out again, fresh and in use, so a step that judged only by the object's
  // present status would seem unfinished.
  boss.BlackBoard.Reset();
  while (&AgentActionFactory::Create<AgentActionInjury>() != &posted) continue;
  EXPECT_TRUE(injury.IsActionComplete());
}

}  // namespace
}  // namespace fb::test
