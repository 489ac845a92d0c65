#include "game/game.h"
#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "platform/storage/settings.h"
#include "platform/widgets/localization.h"
#include "playtest/menu_visits.h"
#include "playtest/modes.h"

namespace fb::playtest {
namespace {

constexpr TypePlayer kSecondClass = TypePlayer::Warrior;

void PressAll(Hands& hands, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) hands.Press(button);
}

void ChangeOptions(Hands& hands) {
  PressAll(hands, {"Options", "SoundSwitch", "MusicSwitch", "HighQuality", "MediumQuality", "LowQuality",
                   "CloseOptions"});
  PressAll(hands, {"Help", "NextPage", "PreviousPage", "CloseHelp"});
  PressAll(hands, {"Language", "VietName", "Indian", "Chinese", "English", "Russian", "CloseLanguage"});
}

void OutfitSecondClass(Session& session, Hands& hands) {
  hands.Press("Fighters");
  UnlockAndSelect(session, hands, kSecondClass);
  for (const TypeItem slot : kItemSlots) Equip(hands, slot);
  for (std::set<bool> outcomes; outcomes.size() < 2;) outcomes.insert(Forge(session, hands, WeakestItem()));
  UpgradeSkill(hands, TypeSkill::Skill2);
  hands.Press("FightersBack");
}

void LeaveByPause(Session& session, Hands& hands, const char* scene, E_GameType type) {
  session.WaitForScene(scene);
  session.Require(Game::Instance->GameType == type, "another mode was started");
  session.Wait(2);
  PressAll(hands, {"Pause", "Resume", "Pause", "Menu"});
  session.WaitForScene(kMenu);
}

void StartEveryMode(Session& session, Hands& hands) {
  for (const auto& buttons : std::vector<std::vector<const char*>>{
           {"Easy"}, {"Normal", "KeepStory", "ResumeStory"}, {"Hard", "Overwrite"}}) {
    hands.Press("Play");
    for (const char* button : buttons) hands.Press(button);
    LeaveByPause(session, hands, "level01", E_GameType::SinglePlayer);
  }
  OpenChapter(session, hands, 1);
  LeaveByPause(session, hands, "level01", E_GameType::ChapterOnly);
  PressAll(hands, {"Play", "Arena"});
  LeaveByPause(session, hands, "dojo", E_GameType::Survival);
}

void RestartAndCompare(Session& session) {
  const DataItem hat = APIDatabase::Instance()->GetDataItem(TypeItem::Hat);
  const int gold = Settings::GetInt(ManagerPlayerPref::Gold);
  const std::string language(Localization::CurrentLanguage());
  session.Launch();
  session.WaitForScene(kMenu);
  session.Wait(1);
  const APIDatabase& saved = *APIDatabase::Instance();
  for (const char* option : {ManagerPlayerPref::Sound, ManagerPlayerPref::Music}) {
    session.Require(Settings::GetInt(option) == 0, fmt::format("the option {} was lost", option));
  }
  session.Require(Settings::GetInt(ManagerPlayerPref::Graphics) != 1, "the quality was lost");
  session.Require(language != "English" && Localization::CurrentLanguage() == language,
                  "the language was lost");
  session.Require(
      ManagerPlayerPref::ChosenClass() == kSecondClass && !saved.GetDataCharacter(kSecondClass).m_Lock,
      "the class was lost");
  session.Require(hat.m_playerEquip == kSecondClass && saved.GetDataItem(TypeItem::Hat) == hat,
                  "the hat was lost");
  session.Require(saved.GetDataSkill(kSecondClass, TypeSkill::Skill2).LvSkill == 2, "the skill was lost");
  session.Require(Settings::GetInt(ManagerPlayerPref::Gold) == gold, "the gold changed");
  session.Require(Game::IsResumePossible(E_GameType::SinglePlayer), "the story was lost");
}

}  // namespace

void PlayMenus(Session& session, Hands& hands) {
  FirstStart(session, hands);
  session.PrepareSave([] {
    Settings::AddInt(ManagerPlayerPref::Gold, 100000);
    Settings::AddInt(ManagerPlayerPref::Gems, 2000);
  });
  ChangeOptions(hands);
  OutfitSecondClass(session, hands);
  StartEveryMode(session, hands);
  RestartAndCompare(session);
}

}  // namespace fb::playtest
