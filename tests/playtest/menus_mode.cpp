/*
 * Visits the menus on a well-filled save, starts each kind of game, then launches again and checks
 * that the choices were kept. The steps build on one another: the last one expects the options,
 * class, hat, skill and story that the earlier ones left behind.
 */
#include "game/game.h"
#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "platform/storage/settings.h"
#include "platform/widgets/localization.h"
#include "playtest/menu_visits.h"
#include "playtest/modes.h"

namespace fb::playtest {
namespace {

/// A class that the first start did not unlock, so that it is bought here.
TypePlayer SecondClass(const Plan& plan) {
  // Samurai is never the answer, because FirstStart goes through that class whatever the plan
  // says.
  return plan.fighter == TypePlayer::Warrior ? TypePlayer::TwoHanded : TypePlayer::Warrior;
}

void PressAll(Hands& hands, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) hands.Press(button);
}

// What is pressed last is what RestartAndCompare looks for: each sound switch is pressed once, so
// that it ends off, and Russian comes after English, so that the language left differs from
// English.
void ChangeOptions(Hands& hands) {
  PressAll(hands, {"Options", "SoundSwitch", "MusicSwitch", "HighQuality", "MediumQuality", "LowQuality",
                   "CloseOptions"});
  PressAll(hands, {"Help", "NextPage", "PreviousPage", "CloseHelp"});
  PressAll(hands, {"Language", "VietName", "Indian", "Chinese", "English", "Russian", "CloseLanguage"});
}

void OutfitSecondClass(Playthrough& run, Hands& hands) {
  hands.Press("Fighters");
  UnlockAndSelect(run, hands, SecondClass(run.plan));
  for (const TypeItem slot : kItemSlots) Equip(hands, slot);
  // Forges until one try was won and one lost: won, won, lost stops after three. Nothing here
  // checks the price, so it relies on the gold that PlayMenus grants.
  for (std::set<bool> outcomes; outcomes.size() < 2;) outcomes.insert(Forge(run, hands, WeakestItem()));
  UpgradeSkill(hands, TypeSkill::Skill2);
  hands.Press("FightersBack");
}

void LeaveByPause(Playthrough& run, Hands& hands, const char* scene, E_GameType type) {
  run.WaitForScene(scene);
  // The story and a single chapter both open level01, so the scene's name alone cannot tell them
  // apart.
  run.Require(Game::Instance->GameType == type, "another mode was started");
  run.Wait(2);
  PressAll(hands, {"Pause", "Resume", "Pause", "Menu"});
  run.WaitForScene(kMenuScene);
}

void StartEveryMode(Playthrough& run, Hands& hands) {
  // The order matters: Easy leaves a story behind, which Normal then keeps and resumes and Hard
  // overwrites.
  for (const auto& buttons : std::vector<std::vector<const char*>>{
           {"Easy"}, {"Normal", "KeepStory", "ResumeStory"}, {"Hard", "Overwrite"}}) {
    hands.Press("Play");
    for (const char* button : buttons) hands.Press(button);
    LeaveByPause(run, hands, "level01", E_GameType::SinglePlayer);
  }
  OpenChapter(run, hands, 1);
  LeaveByPause(run, hands, "level01", E_GameType::ChapterOnly);
  PressAll(hands, {"Play", "Arena"});
  LeaveByPause(run, hands, "dojo", E_GameType::Survival);
}

void RestartAndCompare(Playthrough& run) {
  // Copies taken before the launch, to be held against the database fetched anew after it.
  const DataItem hat = APIDatabase::Instance()->GetDataItem(TypeItem::Hat);
  const int gold = Settings::GetInt(ManagerPlayerPref::Gold);
  const std::string language(Localization::CurrentLanguage());
  run.Launch();
  run.WaitForScene(kMenuScene);
  run.Wait(1);
  const APIDatabase& saved = *APIDatabase::Instance();
  for (const char* option : {ManagerPlayerPref::Sound, ManagerPlayerPref::Music}) {
    run.Require(Settings::GetInt(option) == 0, fmt::format("the option {} was lost", option));
  }
  run.Require(Settings::GetInt(ManagerPlayerPref::Graphics) != 1, "the quality was lost");
  // The first half makes sure that the language had been changed at all; otherwise a default would
  // pass for a saved choice. The hat's wearer is checked below for the same reason.
  run.Require(language != "English" && Localization::CurrentLanguage() == language, "the language was lost");
  const TypePlayer second = SecondClass(run.plan);
  run.Require(ManagerPlayerPref::ChosenClass() == second && !saved.GetDataCharacter(second).m_Lock,
              "the class was lost");
  run.Require(hat.m_playerEquip == second && saved.GetDataItem(TypeItem::Hat) == hat, "the hat was lost");
  run.Require(saved.GetDataSkill(second, TypeSkill::Skill2).LvSkill == 2, "the skill was lost");
  run.Require(Settings::GetInt(ManagerPlayerPref::Gold) == gold, "the gold changed");
  // The chapter and the arena were played after the story, and must not have cost the player its
  // save.
  run.Require(Game::IsResumePossible(E_GameType::SinglePlayer), "the story was lost");
}

}  // namespace

void PlayMenus(Playthrough& run, Hands& hands) {
  FirstStart(run, hands);
  // Granted only after FirstStart, whose SpendEarnings would otherwise have spent it.
  run.PrepareSave([] {
    Settings::AddInt(ManagerPlayerPref::Gold, 100000);
    Settings::AddInt(ManagerPlayerPref::Gems, 2000);
  });
  ChangeOptions(hands);
  OutfitSecondClass(run, hands);
  StartEveryMode(run, hands);
  RestartAndCompare(run);
}

}  // namespace fb::playtest
