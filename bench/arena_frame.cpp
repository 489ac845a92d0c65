#include "ai/agent.h"
#include "app/first_scene.h"
#include "characters/player/component_player.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "support.h"

namespace fb::bench {
namespace {

using enum E_EnemyType;

constexpr std::array kEnemies{Peasant_VeryEasy,    Peasant_Easy,      Peasant_Normal, Peasant_Normal,
                              Peasant_Hard,        Peasant_Unfair,    SwordsMan_Easy, SwordsMan_Normal,
                              TwoSwordsMan_Normal, TwoSwordsMan_Hard, Bowman,         MiniBoss01};

void SurroundPlayer(SceneObject& spot) {
  const Vec3 middle = Player::Instance->Object().Position();
  for (std::size_t i = 0; i < kEnemies.size(); ++i) {
    spot.SetPosition(middle + FromYaw(360.0f * static_cast<float>(i) / kEnemies.size()) * kForward * 5.0f);
    Agent& enemy = *Mission::Instance->GetHuman(kEnemies[i], spot)->Get<Agent>();
    enemy.PrepareForStart();
    enemy.BlackBoard.CriticalAllowed = false;
    Mission::Instance->CurrentGameZone->AddEnemy(enemy);
  }
}

/// Everybody is healed, so that the fight keeps its size.
void FightOneFrame(Run& run) {
  const auto heal = [](Agent& agent) { agent.BlackBoard.SetHealth(agent.BlackBoard.MaxHealth); };
  heal(Player::Instance->Agent());
  for (const Ref<Agent>& enemy : Mission::Instance->CurrentGameZone->Enemies) heal(*enemy);
  Player::Instance->CreateOrderAttack(E_AttackType::O);
  run.RunFrames();
}

/// The player in the middle of the fight, a little after the start of a scene that has no spot of its own.
void SurroundPlayerIn(Run& run, const std::string& scene) {
  EnterSceneDirectly(scene);
  run.RunFrames(150);
  SurroundPlayer(SceneObject::Create("EnemySpot"));
}

/// Times one frame of the fight once `warming` frames have warmed the pools.
void MeasureFight(benchmark::State& state, Run& run, int warming) {
  for (int i = 0; i < warming; ++i) FightOneFrame(run);
  Measure(state, [&] { FightOneFrame(run); });
  state.counters["enemies"] = static_cast<double>(Mission::Instance->CurrentGameZone->Enemies.size());
}

void ArenaFrame(benchmark::State& state) {
  Run run;
  run.StartFight();
  SurroundPlayer(Run::Find("EnemySpot"));
  MeasureFight(state, run, 3600);
}
BENCHMARK(ArenaFrame)->Unit(benchmark::kMillisecond);

/// The same fight at the start of the level with the most scenery, where the camera's sight boxes are
/// thickest.
void StoryFrame(benchmark::State& state) {
  Run run;
  SurroundPlayerIn(run, "level06");
  MeasureFight(state, run, 600);
}
BENCHMARK(StoryFrame)->Unit(benchmark::kMicrosecond);

/// The same fight in the dojo, with a picture of every frame at 1280x720.
void ArenaDraw(benchmark::State& state) {
  Run run(DisplayMode::Offscreen);
  SurroundPlayerIn(run, "dojo");
  for (int i = 0; i < 120; ++i) FightOneFrame(run);
  for (auto _ : state) FightOneFrame(run);
  state.counters["pictures"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
  state.counters["triangles"] = run.RunningEngine().Statistics().triangles;
  state.counters["draw_calls"] = run.RunningEngine().Statistics().drawCalls;
}
BENCHMARK(ArenaDraw)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb::bench
