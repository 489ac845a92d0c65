#include "game/zones/game_zone_dojo.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/fade_camera.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/progression/progression_types.h"
#include "game/zones/spawn_point.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/content_check.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/arena_ui.h"

namespace fb {
namespace {

void SetPlayerStopped(bool stopped) { Player::Instance->Owner->BlackBoard.SetStop(stopped); }
void Announce(const Asset<AudioClip>& clip) { Mission::Instance->Music->PlayOneShot(clip); }

}  // namespace

void DojoRound::Describe(Description& d) {
  d.Field("SpawnRounds", SpawnRounds);
  d.Field("SpawnPoints", SpawnPoints);
}

void DojoRound::Activate() {
  Zone().SetInProgress();
  StartSpawning(SpawnRounds);
}

GameZoneBaze& DojoRound::Zone() const { return *Mission::Instance->CurrentGameZone; }

void DojoRound::WhenSpawnedInRound(Agent& enemy, const RoundInfo& round, const RoundInfo::SpawnInfo&) {
  enemy.SetDataArenaEnemy(round.m_EnemyLevel, enemy.GetdataEnemy(round.m_EnemyLevel).m_Damage);
}

void GameZoneDojo::Describe(Description& d) {
  GameZoneBaze::Describe(d);
  d.Field("Rounds", Rounds);
  d.Field("AudioDojoStart", AudioDojoStart);
  d.Field("AudioDojoEnd", AudioDojoEnd);
}

void GameZoneDojo::Check(ContentCheck& check) const {
  GameZoneBaze::Check(check);
  check.RequireAtLeast(Rounds, 1, "Rounds");
}

void GameZoneDojo::WhenStarted() {
  int& index = Game::Instance->CurrentSurvivalRound;
  if (index < 0 || index >= std::ssize(Rounds)) index = 0;
  Run(StartNewRound());
}

void GameZoneDojo::EveryPhysicsStep() {
  if (State != E_State::E_ROUND_IN_PROGRESS) return;
  CurrentRound().Update();
  DropOneDeadEnemy();
  if (CurrentRound().RoundState() != DojoRound::E_RoundState::E_FINISHED) return;
  State = E_State::E_ROUND_DONE;
  Run(RoundFinished());
}

void GameZoneDojo::EndOfDojo() {
  State = E_State::E_FINISHED;
  Log::Info("StartEndOfDojo {}", Game::Instance->CurrentSurvivalRound);
  Mission::Instance->EndOfMission(true);
}

void GameZoneDojo::StopWaves() {
  State = E_State::E_FINISHED;
  StopAllSequences();
}

Sequence GameZoneDojo::StartNewRound() {
  State = E_State::E_WAITING_FOR_ROUND_START;
  co_await ReturnPlayerToStart();
  Announce(AudioDojoStart);
  ArenaUI::Instance()->UpdateStartRound(Game::Instance->CurrentSurvivalRound);
  co_await Seconds(1.5f);
  SetPlayerStopped(false);
  ArenaUI::Instance()->ShowControll();
  CurrentRound().Activate();
  GuiManager::Instance->ShowMessage(GuiManager::E_HudMessageType::E_NONE);
}

/// The player is stopped anew after each wait, because the level's start frees it in between.
Sequence GameZoneDojo::ReturnPlayerToStart() {
  SetPlayerStopped(true);
  co_await Seconds(0.1f);
  ArenaUI::Instance()->m_FadeCamera->FadeIn();
  SetPlayerStopped(true);
  co_await Seconds(1.2f);
  SetPlayerStopped(true);
  Player::Instance->Owner->Teleport(PlayerSpawn->Object());
  ArenaUI::Instance()->m_FadeCamera->FadeOut();
  co_await Seconds(1.5f);
}

Sequence GameZoneDojo::RoundFinished() {
  Game& game = *Game::Instance;
  Log::Info("RoundFinished {}", game.CurrentSurvivalRound);
  if (++game.CurrentSurvivalRound == std::ssize(Rounds)) co_return EndOfDojo();
  game.Save_Save();
  game.SaveStatistics();
  co_await Seconds(3);
  Announce(AudioDojoEnd);
  SetPlayerStopped(true);
  ArenaUI::Instance()->HidenControll();
  ArenaUI::Instance()->HudRoundClear();
  co_await Seconds(2);
  co_await StartNewRound();
}

DojoRound& GameZoneDojo::CurrentRound() { return Rounds.at(Game::Instance->CurrentSurvivalRound); }

}  // namespace fb
