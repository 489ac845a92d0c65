/*
 * Checks the data that the characters' decisions rest on: world states and how they compare, a
 * queue, and the pools of facts, actions and orders. The world state and queue tests need only
 * local objects. The pool tests run in the engine fixture, as they depend on frames, the log or
 * the loading of a scene.
 */
#include "ai/agent_action.h"
#include "ai/memory.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

using enum E_PropKey;
using Order = AgentOrder::E_OrderType;

// Three wanted keys are unsatisfied: E_IDLING has the other value, E_IN_BLOCK holds an int 0
// instead of a false, and E_IN_DODGE is unset, which is not the same as false. The two keys that
// only the actual state has make it 5 differences, from either side.
TEST(WorldStateTest, CountsDifferencesBothWaysAndUnsatisfiedKeysOneWay) {
  const WorldState wanted{{E_ALERTED, true}, {E_IDLING, false}, {E_IN_BLOCK, false}, {E_IN_DODGE, false}};
  const WorldState actual{
      {E_ALERTED, true}, {E_IDLING, true}, {E_IN_BLOCK, 0}, {E_TELEPORT, true}, {MoveToLeft, true}};
  EXPECT_EQ(wanted.GetNumUnsatisfiedWorldStateProps(actual), 3);
  EXPECT_EQ(wanted.GetNumWorldStateDifferences(actual), 5);
  EXPECT_EQ(actual.GetNumWorldStateDifferences(wanted), 5);
  EXPECT_EQ(WorldState().GetNumUnsatisfiedWorldStateProps(actual), 0);
}

TEST(WorldStateTest, ACopyKeepsTypesAndAKeyThatIsUnsetOrOfAnotherTypeReadsAsItsDefault) {
  WorldState state{{E_ALERTED, true}, {E_EVENT, E_EventTypes::Hit}};
  // The copy replaces the whole state, so E_ALERTED and E_EVENT are unset afterwards. The text
  // lists E_IDLING first although it was given last.
  state.CopyWorldState({{E_ORDER, Order::E_USE}, {E_IDLING, true}});
  EXPECT_EQ(state.ToString(), "World state :  E_IDLING: True E_ORDER: E_USE");
  EXPECT_EQ(state.GetWSProperty(E_ORDER)->PropType(), E_PropType::E_ORDER);
  EXPECT_FALSE(state.GetBool(E_ORDER));
  EXPECT_FALSE(state.GetBool(E_ALERTED));
  EXPECT_FALSE(state.IsSetAndFalse(E_ALERTED));
  EXPECT_EQ(state.GetEvent(), E_EventTypes::None);
  state.ResetWSProperty(E_ORDER);
  EXPECT_EQ(state.GetOrder(), Order::E_NONE);
}

TEST(QueueTest, KeepsItsOrderAcrossRunningEmpty) {
  WorldStateProp a{E_IDLING, 1}, b{E_IDLING, 2}, c{E_IDLING, 3};
  Queue<WorldStateProp> queue;
  queue.Enqueue(&a);
  EXPECT_EQ(queue.Dequeue(), &a);
  // Taking from an empty queue gives null and must leave it usable. Of the three then added, the
  // first is taken, and 2 and 3 remain in order.
  EXPECT_EQ(queue.Dequeue(), nullptr);
  for (WorldStateProp* prop : {&a, &b, &c}) queue.Enqueue(prop);
  queue.Dequeue();
  EXPECT_EQ(queue.Count(), 2u);
  EXPECT_EQ(queue.ToString(), "(E_IDLING: 2, E_IDLING: 3)");
}

using PoolsTest = EngineTest;

TEST_F(PoolsTest, AFactIsFoundNewestFirstAndFadesInAFifthOfASecond) {
  RunFrames();
  Memory memory;
  const auto remember = [&](E_EventTypes event) {
    Fact& fact = FactsFactory::Create(Fact::E_FactType::E_EVENT);
    fact.Belief = 1;
    fact.SetEventType(event);
    memory.AddFact(fact);
    return &fact;
  };
  // An older fact of the same kind, there to show that the query finds the newer one.
  remember(E_EventTypes::Hit);
  const Fact *hit = remember(E_EventTypes::Hit), *step = remember(E_EventTypes::EnemyStep);
  // The facts are still found after 11 updates and gone after 13. A fifth of a second is 12 frames
  // at 60 a second, so the two checks lie on either side of it.
  for (int frame = 0; frame < 11; ++frame) memory.Update();
  EXPECT_EQ(memory.GetFact(Fact::QueryFor(E_EventTypes::Hit)), hit);
  EXPECT_EQ(memory.GetFact(Fact(Fact::E_FactType::E_EVENT)), step);
  EXPECT_EQ(memory.GetFact(Fact::QueryFor(E_EventTypes::EnemyLost)), nullptr);
  for (int frame = 0; frame < 2; ++frame) memory.Update();
  EXPECT_EQ(memory.GetFact(Fact(Fact::E_FactType::E_EVENT)), nullptr);
  // Faded facts have to return to the pool, not just drop out of the memory.
  EXPECT_EQ(FactsFactory::CountInAction(), 0u);
}

TEST_F(PoolsTest, AHolderDoesNotSeeTheNextUseOfItsAction) {
  AgentActionAttack& attack = AgentActionFactory::Create<AgentActionAttack>();
  const PoolRef<AgentActionAttack> held = &attack;
  attack.Hit = true;
  // The loop draws actions until the pool hands out the same object again, which need not happen
  // at the first try. By then its Hit must be cleared, and the old reference must count as expired
  // although the object is active once more.
  AgentActionFactory::Return(attack);
  while (&AgentActionFactory::Create<AgentActionAttack>() != &attack) continue;
  EXPECT_TRUE(attack.IsActive());
  EXPECT_FALSE(attack.Hit);
  EXPECT_FALSE(held);
  EXPECT_TRUE(held.IsExpired());
}

TEST_F(PoolsTest, TheEndOfASceneTakesEverythingBack) {
  AgentActionFactory::Create<AgentActionIdle>();
  AgentOrderFactory::Create(Order::E_GOTO);
  FactsFactory::Create(Fact::E_FactType::E_EVENT);
  // A type that cannot be created gives null and logs an error. It must not count as handed out,
  // so the sum stays at 3.
  EXPECT_EQ(AgentActionFactory::Create(AgentActionFactory::E_Type::E_ATTACK_JUMP), nullptr);
  EXPECT_EQ(Logged(LogLevel::Error, "no AgentAction to create"), 1);
  const auto handedOut = [] {
    return AgentActionFactory::CountInAction() + AgentOrderFactory::CountInAction() +
           FactsFactory::CountInAction();
  };
  EXPECT_EQ(handedOut(), 3u);
  // Loading new objects ends the scene, which must empty all three pools without a single Return.
  LoadObjects("Empty: {}");
  EXPECT_EQ(handedOut(), 0u);
}

}  // namespace
}  // namespace fb::test
