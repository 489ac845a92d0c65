/*
 * Checks how an Agent deals with orders, pooled actions, rage, senses, health by level, activation
 * and looped sound. The tests act on the fixture's hero or on enemies they spawn, let updates or
 * frames run where an effect takes time, and then read the black board, the world state, the pool
 * counts, the position or the volume.
 */
#include "game/game.h"
#include "game/progression/tables.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "support/fight_test.h"

namespace fb::test {
namespace {

using enum E_PropKey;
using Order = AgentOrder::E_OrderType;
using AgentTest = FightTest;

// The last row shows that not even a dodge replaces a pending use. The count at the end covers
// refused orders as well as accepted ones.
TEST_F(AgentTest, APendingAttackLetsOnlyADodgeInAndEveryOrderGoesBackToItsPool) {
  const struct {
    Order pending, given, result;
  } cases[] = {
      {Order::E_GOTO, Order::E_ATTACK, Order::E_ATTACK}, {Order::E_STOPMOVE, Order::E_USE, Order::E_USE},
      {Order::E_ATTACK, Order::E_GOTO, Order::E_ATTACK}, {Order::E_ATTACK, Order::E_DODGE, Order::E_DODGE},
      {Order::E_DODGE, Order::E_ATTACK, Order::E_DODGE}, {Order::E_USE, Order::E_DODGE, Order::E_USE}};
  for (const auto& [pending, given, result] : cases) {
    // Written straight into the world state, so the pending order takes nothing from the pool and
    // only the given one can be left over.
    Hero().WorldState.SetWSProperty(E_ORDER, pending);
    Hero().BlackBoard.OrderAdd(AgentOrderFactory::Create(given));
    EXPECT_EQ(Hero().WorldState.GetOrder(), result) << EnumName(pending) << ' ' << EnumName(given);
  }
  EXPECT_EQ(AgentOrderFactory::CountInAction(), 0u);
}

TEST_F(AgentTest, EndedActionsGoBackOneATickAndAResetGivesBackTheRest) {
  BlackBoard& board = Hero().BlackBoard;
  for (int i = 0; i < 3; ++i) board.ActionAdd(AgentActionFactory::Create<AgentActionIncommingAttack>());
  board.ActionGet(0).SetSuccess();
  board.ActionGet(2).SetFailed();
  // Two of the three actions have ended, and each update returns one of them: 3 falls to 2, then
  // to 1. The third update changes nothing, because the middle action is still running. Reset
  // takes that one back.
  for (const std::size_t left : {2u, 1u, 1u}) {
    board.Update();
    EXPECT_EQ(AgentActionFactory::CountInAction(), left);
  }
  // Both flags are set against the values that Reset has to restore, or the checks below would
  // prove nothing.
  board.Invulnerable = true;
  board.ReactOnHits = false;
  board.Reset();
  EXPECT_EQ(AgentActionFactory::CountInAction(), 0u);
  EXPECT_FALSE(board.Invulnerable);
  EXPECT_TRUE(board.ReactOnHits);
}

TEST_F(AgentTest, RageRisesByDifficultyUpToItsLimitAndAnAttackSpendsIt) {
  BlackBoard& board = Spawn(E_EnemyType::Peasant_Normal, {0, 0, 4}).BlackBoard;
  board.RageModificator = 50;
  // Rage carries over from row to row. Easy brings it to 40, Normal adds 50 to reach 90, and Hard
  // stops at the limit after 10 more.
  for (const auto& [difficulty, rage] : {std::pair{E_GameDifficulty::Easy, 40},
                                         {E_GameDifficulty::Normal, 90},
                                         {E_GameDifficulty::Hard, 100}}) {
    Game::Instance->GameDifficulty = difficulty;
    for (int step = 0; step < 50; ++step) board.UpdateCombatSetting();
    EXPECT_NEAR(board.Rage, rage, 0.01);
  }
  board.UpdateCombatSetting(AgentActionAttack());
  EXPECT_EQ(board.Rage, 0);
}

TEST_F(AgentTest, AnEnemySensesThePlayerOnlyWhileItIsOnScreen) {
  Agent& seen = SpawnDummy({0, 0, 3});
  Agent& unseen = SpawnDummy({0, 0, -11.5f});
  RunFrames(10);
  EXPECT_EQ(seen.BlackBoard.DesiredTarget, &Hero());
  for (const E_PropKey key : {E_ALERTED, E_IN_COMBAT_RANGE, E_LOOKING_AT_TARGET, E_AHEAD_OF_ENEMY})
    EXPECT_TRUE(seen.WorldState.GetBool(key)) << EnumName(key);
  // At a distance of 3 the enemy is near enough for combat but not yet for its weapon.
  EXPECT_FALSE(seen.WorldState.GetBool(E_IN_WEAPONS_RANGE));
  EXPECT_TRUE(Hero().WorldState.GetBool(E_ALERTED));
  EXPECT_FALSE(unseen.WorldState.GetBool(E_ALERTED));
}

TEST_F(AgentTest, AnArenaEnemyStartsWithTheFullHealthOfItsLevel) {
  Agent& enemy = Spawn(E_EnemyType::Peasant_Normal, {0, 0, 4});
  // If the spawned enemy already had the health of level 15, the check below would pass without
  // SetDataArenaEnemy doing anything.
  ASSERT_LT(enemy.BlackBoard.Health(), enemy.GetdataEnemy(15).m_Health);
  enemy.SetDataArenaEnemy(15, 1);
  EXPECT_EQ(enemy.BlackBoard.Health(), enemy.GetdataEnemy(15).m_Health);
}

TEST_F(AgentTest, ActivationPutsThePlayerOnTheGroundAndEndsItsFall) {
  SceneObject& spot = Find("EnemySpot");
  spot.SetPosition({2, 3, 0});
  Hero().Object().Send("Activate", spot);
  EXPECT_LT(Distance(Hero().Position(), {2, 0, 0}), 0.01f);

  // There is no ground at this spot, so the hero falls. Both drops last equally long, and a speed
  // kept from the first would make the second one deeper.
  spot.SetPosition({40, 0, 0});
  const auto dropInHalfASecond = [&] {
    Hero().Object().Send("Activate", spot);
    Hero().CharacterController->Move(kDown * 0.001f);  // Only a move finds out that the ground is gone.
    RunSeconds(0.5f);
    // The sign turns a height below zero into a depth.
    return -Hero().Position().y;
  };
  const float first = dropInHalfASecond();
  EXPECT_GT(first, 1);
  EXPECT_NEAR(dropInHalfASecond(), first, 0.01f);
}

TEST_F(AgentTest, ALoopedSoundThatIsCutShortDoesNotLeaveTheCharacterMuted) {
  Agent& enemy = SpawnDummy({0, 0, 3});
  enemy.PlayLoopSound(Hero().StepSound(), 1, 3, 0.5f, 0.9f);
  RunSeconds(1.25f);
  // Shows that the sound has really lowered the volume while it plays. Otherwise the full volume
  // after Deactivate would say nothing about its being restored.
  EXPECT_NEAR(enemy.Audio->volume, 0.5f, 0.1f);
  enemy.Object().Send("Deactivate");
  EXPECT_EQ(enemy.Audio->volume, 1);
}

}  // namespace
}  // namespace fb::test
