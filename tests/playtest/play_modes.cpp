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

std::string LevelName(int number) { return fmt::format("level{:02}", number); }

/// `leave` ends on the main panel; the story must go on from the same checkpoint.
void LeaveAndResume(Session& session, Hands& hands, const std::function<void()>& leave) {
  const std::string level = Scenes::CurrentName();
  const int zone = Mission::Instance->GameZoneIndex();
  leave();
  hands.Press("Play");
  hands.Press("ResumeStory");
  session.WaitForScene(level);
  session.Wait(1);
  session.Require(Mission::Instance->GameZoneIndex() == zone, "the story was resumed in another zone");
}

void GoShopping(Session& session, Hands& hands) {
  hands.Press("Pause");
  hands.Press("Upgrade");
  session.WaitForScene(kMenu);
  session.Wait(1);
  SpendEarnings(session, hands);
}

void PlayLevel(Session& session, Hands& hands, int number) {
  session.WaitForScene(LevelName(number));
  session.Wait(2);
  if (number > 1 && !session.plan.neverUpgrade)
    LeaveAndResume(session, hands, [&] { GoShopping(session, hands); });
  Bot bot(session, hands);
  bot.diesInEveryZone = session.plan.mishaps;
  if (session.plan.mishaps && number == 3) {
    bot.Play([] { return Mission::Instance->GameZoneIndex() == 2; });
    LeaveAndResume(session, hands, [&] { session.Launch(); });
  }
  bot.Play();
}

void PlayChapter(Session& session, Hands& hands, int chapter) {
  session.PrepareSave([&] { Settings::SetInt("Unlock", chapter); });
  OpenChapter(session, hands, chapter);
  Bot bot(session, hands);
  bot.diesInEveryZone = session.plan.mishaps;
  bot.Play();
  session.WaitUntil(
      [&] { return Scenes::CurrentName() == kMenu || Scenes::CurrentName() == LevelName(chapter + 1); });
}

void BecomeVeteran(Session& session, Hands& hands) {
  session.PrepareSave([&] {
    APIDatabase::Instance()->AddEXP(session.plan.fighter, kVeteranExperience);
    Settings::AddInt(ManagerPlayerPref::Gold, kVeteranGold);
    Settings::AddInt(ManagerPlayerPref::Gems, kVeteranGems);
  });
  hands.Press("Fighters");
  SpendEarnings(session, hands);
}

}  // namespace

void PlayStory(Session& session, Hands& hands) {
  FirstStart(session, hands);
  if (session.plan.chapter > 0) return PlayChapter(session, hands, session.plan.chapter);
  hands.Press("Play");
  hands.Press(session.plan.difficulty);
  for (int number = 1; number <= kLevels; ++number) PlayLevel(session, hands, number);
  session.WaitForScene("Comics08");
  session.WaitForScene(kMenu);
  session.Require(!Game::IsResumePossible(E_GameType::SinglePlayer), "a finished story can be resumed");
}

void PlayArena(Session& session, Hands& hands) {
  FirstStart(session, hands);
  if (!session.plan.standStill) BecomeVeteran(session, hands);
  hands.Press("Play");
  hands.Press("Arena");
  session.WaitForScene("dojo");
  Bot(session, hands).Play([&] {
    session.waves = std::max(session.waves, Game::Instance->CurrentSurvivalRound);
    return false;
  });
  session.WaitForScene("ScoreScreen");
  session.Wait(3);
  session.Shoot("tally");
  session.Require(session.plan.standStill ? session.waves == 0 : session.waves == kWaves,
                  "the run ended in the wrong wave");
}

void PlayTutorial(Session& session, Hands& hands) {
  FirstStart(session, hands);
  // No button leads to this menu: a player gets there by the command line.
  session.Launch("MainMenu");
  session.Wait(4);
  hands.PressInWorld("Help");
  session.WaitForScene("tutorial");
  Bot(session, hands).Play();
  session.WaitForScene(kMenu);
}

}  // namespace fb::playtest
