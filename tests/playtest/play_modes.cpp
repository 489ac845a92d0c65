/*
 * Drives whole runs of the game through its own buttons and a Bot: the story or one chapter of it,
 * the arena, and the tutorial. Each mode begins with FirstStart, presses its way into play, lets
 * the bot fight, then waits for the scene that must follow. The Playthrough takes the frames
 * throughout, so a check or a time limit that fails throws out of the mode from wherever it
 * stands.
 */
#include "game/game.h"
#include "game/mission.h"
#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "playtest/bot.h"
#include "playtest/menu_visits.h"
#include "playtest/modes.h"

namespace fb::playtest {
namespace {

constexpr int kLevels = 7, kWaves = 20;
/// What a player has after going through the story twice or so.
constexpr int kVeteranExperience = 30000, kVeteranGold = 90000, kVeteranGems = 2400;

// Pads to two digits, so 3 gives "level03", the form in which scene names are compared.
std::string LevelName(int number) { return fmt::format("level{:02}", number); }

/// `leave` ends on the main panel; the story must go on from the same checkpoint.
void LeaveAndResume(Playthrough& run, Hands& hands, const std::function<void()>& leave) {
  // Scene and zone are read before `leave`, which takes the game out of the level and may even
  // start the engine anew.
  const std::string level = Scenes::CurrentName();
  const int zone = Mission::Instance->GameZoneIndex();
  leave();
  hands.Press("Play");
  hands.Press("ResumeStory");
  run.WaitForScene(level);
  run.Wait(1);
  run.Require(Mission::Instance->GameZoneIndex() == zone, "the story was resumed in another zone");
}

void GoShopping(Playthrough& run, Hands& hands) {
  hands.Press("Pause");
  hands.Press("Upgrade");
  run.WaitForScene(kMenuScene);
  run.Wait(1);
  SpendEarnings(run, hands);
}

void PlayLevel(Playthrough& run, Hands& hands, int number) {
  run.WaitForScene(LevelName(number));
  run.Wait(2);
  if (number > 1 && !run.plan.neverUpgrade) LeaveAndResume(run, hands, [&] { GoShopping(run, hands); });
  Bot bot(run, hands);
  bot.diesInEveryZone = run.plan.mishaps;
  if (run.plan.mishaps && number == 3) {
    // The bot stops once zone index 2 is reached. The game is then started anew and the story
    // resumed, and the same bot plays the rest of the level below.
    bot.Play([] { return Mission::Instance->GameZoneIndex() == 2; });
    LeaveAndResume(run, hands, [&] { run.Launch(); });
  }
  bot.Play();
}

void PlayChapter(Playthrough& run, Hands& hands, int chapter) {
  run.PrepareSave([&] { Settings::SetInt("Unlock", chapter); });
  OpenChapter(run, hands, chapter);
  Bot bot(run, hands);
  bot.diesInEveryZone = run.plan.mishaps;
  bot.Play();
  // After chapter 3 either the menu or level04 ends the wait. After chapter 7 the second name
  // would be level08, beyond kLevels, which leaves the menu.
  run.WaitUntil(
      [&] { return Scenes::CurrentName() == kMenuScene || Scenes::CurrentName() == LevelName(chapter + 1); });
}

void BecomeVeteran(Playthrough& run, Hands& hands) {
  run.PrepareSave([&] {
    APIDatabase::Instance()->AddEXP(run.plan.fighter, kVeteranExperience);
    Settings::AddInt(ManagerPlayerPref::Gold, kVeteranGold);
    Settings::AddInt(ManagerPlayerPref::Gems, kVeteranGems);
  });
  hands.Press("Fighters");
  SpendEarnings(run, hands);
}

}  // namespace

void PlayStory(Playthrough& run, Hands& hands) {
  FirstStart(run, hands);
  if (run.plan.chapter > 0) return PlayChapter(run, hands, run.plan.chapter);
  hands.Press("Play");
  hands.Press(run.plan.difficulty);
  for (int number = 1; number <= kLevels; ++number) PlayLevel(run, hands, number);
  run.WaitForScene("Comics08");
  run.WaitForScene(kMenuScene);
  run.Require(!Game::IsResumePossible(E_GameType::SinglePlayer), "a finished story can be resumed");
}

void PlayArena(Playthrough& run, Hands& hands) {
  FirstStart(run, hands);
  if (!run.plan.standStill) BecomeVeteran(run, hands);
  hands.Press("Play");
  hands.Press("Arena");
  run.WaitForScene("dojo");
  // The condition returns false every time, so it never ends the fight itself; it is there to
  // sample the round. Taking the maximum keeps the highest round seen even if the game's counter
  // falls back before the fight is over.
  Bot(run, hands).Play([&] {
    run.waves = std::max(run.waves, Game::Instance->CurrentSurvivalRound);
    return false;
  });
  run.WaitForScene("ScoreScreen");
  run.Wait(3);
  run.Shoot("tally");
  // An exact match both ways: a fighter that stands still must leave the count at 0, and one that
  // fights must have reached 20.
  run.Require(run.plan.standStill ? run.waves == 0 : run.waves == kWaves, "the run ended in the wrong wave");
}

void PlayTutorial(Playthrough& run, Hands& hands) {
  FirstStart(run, hands);
  // No button leads to this menu: a player gets there by the command line.
  run.Launch("MainMenu");
  run.Wait(4);
  hands.PressInWorld("Help");
  run.WaitForScene("tutorial");
  Bot(run, hands).Play();
  run.WaitForScene(kMenuScene);
}

}  // namespace fb::playtest
