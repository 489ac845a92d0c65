/*
 * Times how long the planner takes to find a way for a newly spawned peasant to kill the player,
 * in a fight scene where the peasant has made no preparations yet.
 */
#include "ai/agent.h"
#include "ai/goap_manager.h"
#include "characters/player/component_player.h"
#include "game/mission.h"
#include "support.h"

namespace fb::bench {
namespace {

/// It must draw, turn, approach and strike.
Agent& UnreadyPeasant(Run& run) {
  Agent& peasant =
      *Mission::Instance->GetHuman(E_EnemyType::Peasant_Normal, Run::Find("EnemySpot"))->Get<Agent>();
  run.RunFrames();
  // The initial state is written first, so that it cannot overwrite the attack property set on top
  // of it.
  peasant.WriteInitialWorldState();
  peasant.WorldState.SetWSProperty(E_PropKey::E_ATTACK_TARGET, true);
  peasant.BlackBoard.DesiredTarget = Player::Instance->Owner;
  return peasant;
}

void PlanFourSteps(benchmark::State& state) {
  Run run;
  run.StartFight();
  GOAPManager& planner = *UnreadyPeasant(run).m_GoalManager;
  GOAPGoal& kill = *planner.GetGoal(E_GOAPGoals::E_KILL_TARGET);
  state.counters["steps"] = static_cast<double>(planner.BuildPlan(kill).value().NumberOfSteps());
  Measure(state, [&] { benchmark::DoNotOptimize(planner.BuildPlan(kill)); });
}
BENCHMARK(PlanFourSteps)->Name("Plan/FourSteps")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb::bench
