/*
 * Takes the player out of a level. Entering the volume starts one sequence that runs from the
 * unlocking to the score screen.
 */
#include "game/load_next_level.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scenes.h"

namespace fb {

// The strings are taken by value because the sequence outlives the call that starts it.
Sequence LeaveLevel(std::string nextLevel, bool lastMission, float delay) {
  Game& game = *Game::Instance;
  Game::UnlockMission(Scenes::CurrentIndex());
  Player::Instance->Owner->BlackBoard.SetStop(true);
  // With a delay of 1 the save is cleared at 0.5 seconds and the mission ends at 1. A delay of 0
  // skips both waits.
  if (delay > 0) co_await Seconds(delay / 2);
  if (lastMission && game.GameType == E_GameType::SinglePlayer) game.Save_Clear();
  if (delay > 0) co_await Seconds(delay / 2);
  Mission::Instance->EndOfMission(true);
  // Gives the fades begun by EndOfMission a second before the scene changes.
  co_await Seconds(1);
  game.NextLevelToLoad = nextLevel;
  game.LoadScoreScreen();
}

void LoadNextLevel::Describe(Description& d) {
  d.Field("NextLevel", NextLevel);
  d.Field("LastMission", LastMission);
  d.Field("Delay", Delay);
}

void LoadNextLevel::Check(ContentCheck& check) const {
  check.Require(!NextLevel.empty(), "NextLevel must be set");
}

void LoadNextLevel::WhenTriggerEntered(Collider& other) {
  if (Player::Is(other)) Run(LeaveLevel(NextLevel, LastMission, Delay));
}

void ClearAndLoadNextLevel::WhenStarted() {
  Log::Info("start uclear and load");
  Log::Info("load next level");
}

}  // namespace fb
