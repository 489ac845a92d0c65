/*
 * Stores and reads the checkpoint and the statistics as single settings whose keys start with the
 * kind of run, so a story run and a survival run don't overwrite each other. Save_Save gathers the
 * state into a Checkpoint for Store to write, and Save_Clear writes the struct's defaults the same
 * way. Save_Load reads straight into the Game's fields and goes back to the empty checkpoint if
 * the level can't be played. The statistics share the key scheme but have their own save, clear
 * and load.
 */
#include "game/access_compoment.h"
#include "game/game.h"
#include "game/loadingscene.h"
#include "game/mission.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "ui/overlay/gui_manager.h"

namespace fb {
namespace {

constexpr float kNoticeSeconds = 2;
constexpr int kScoreNeverSaved = 10000;

/// The statistics that are plain counters.
constexpr std::pair<std::string_view, Count Game::*> kCounters[] = {
    {"NumberOfInjuries", &Game::NumberOfInjuries},       {"NumberOfBlockedHits", &Game::NumberOfBlockedHits},
    {"NumberOfKnockdowns", &Game::NumberOfKnockdowns},   {"NumberOfCriticals", &Game::NumberOfCriticals},
    {"NumberOfBreakBlocks", &Game::NumberOfBreakBlocks}, {"NumberOfBarrels", &Game::NumberOfBarrels}};

template <class Level>
Level LoadLevel(const std::string& key) {
  return Settings::GetEnum(key, Level::One, Level::Max);
}

std::string ComboName(int index) { return fmt::format("Combo{}", index); }

/// An unknown scene would leave a resumed run in the menu, and the loading scene would wait for ever.
bool CanBeResumedIn(const std::string& level) {
  return Scenes::Exists(level) && Scenes::IndexOf(level) != Scenes::IndexOf(kLoadingScene);
}

void SetNoticeShown(bool shown) {
  // Looked up on each call, because the notice is hidden two seconds after it is shown and the
  // scene may have changed by then.
  const Ref<AccessCompoment> access = AccessCompoment::Instance();
  if (access && access->m_txtSave) access->m_txtSave->SetActive(shown);
}

}  // namespace

/// Its defaults are the empty checkpoint.
struct Game::Checkpoint {
  bool exists = false;
  std::string level = "level01";
  int zone = 0;
  int survivalRound = 0;
  E_GameDifficulty difficulty = E_GameDifficulty::Easy;
  int money = 0;
  E_SwordLevel sword = E_SwordLevel::One;
  E_HealthLevel health = E_HealthLevel::One;
  Combos combos = kFirstCombos;
};

std::string Game::ModeKey(E_GameType type, std::string_view suffix) {
  // The two parts are joined with nothing between: SinglePlayer and Money make SinglePlayerMoney.
  // Renaming a type or a suffix would leave earlier saves under keys that are no longer read.
  return fmt::format("{}{}", EnumName(type), suffix);
}

void Game::Save_Save() {
  Run(ShowSavingNotice());
  const int zone = Mission::Instance ? Mission::Instance->GameZoneIndex() : 0;
  // The values follow the order of Checkpoint's fields. Zone and round are both ints, so swapping
  // them would still compile and mix them up in the save. The level is the scene now running, not
  // CurrentLevel.
  Store({true, Scenes::CurrentName(), zone, CurrentSurvivalRound, GameDifficulty, _Money, SwordLevel,
         HealthLevel, ComboLevel});
  if (GuiManager::Instance) GuiManager::Instance->ShowSaveProgress();
}

// Empty braces give the defaults, with exists false, so IsResumePossible then says no for this
// kind of run.
void Game::Save_Clear() { Store({}); }

void Game::Store(const Checkpoint& checkpoint) const {
  // Lives to the end of the function, so that all the writes below fall inside the batch.
  const Settings::Batch together;
  Settings::SetInt(Key("SaveExist"), checkpoint.exists);
  Settings::SetString(Key("Level"), checkpoint.level);
  Settings::SetInt(Key("GameZone"), checkpoint.zone);
  Settings::SetInt(Key("SurvivalRound"), checkpoint.survivalRound);
  Settings::SetEnum(Key("Difficulty"), checkpoint.difficulty);
  Settings::SetInt(Key("Money"), checkpoint.money);
  Settings::SetEnum(Key("Sword"), checkpoint.sword);
  Settings::SetEnum(Key("Health"), checkpoint.health);
  for (int i = 0; i < kComboCount; ++i) Settings::SetEnum(Key(ComboName(i)), checkpoint.combos[i]);
}

void Game::Save_Load() {
  ReadCheckpoint();
  // The default level is accepted even if it fails the first test: clearing would only store the
  // same name again.
  if (CanBeResumedIn(CurrentLevel) || CurrentLevel == Checkpoint().level) return;
  Log::Error("the checkpoint's level \"{}\" is no scene to play, so there is no checkpoint", CurrentLevel);
  Save_Clear();
  // Replaces everything taken from the rejected checkpoint, money and levels included, and not
  // just the level's name.
  ReadCheckpoint();
}

void Game::ReadCheckpoint() {
  CurrentLevel = Settings::GetString(Key("Level"), Checkpoint().level);
  CurrentGameZone = Settings::GetInt(Key("GameZone"));
  CurrentSurvivalRound = Settings::GetInt(Key("SurvivalRound"));
  GameDifficulty = Settings::GetEnum(Key("Difficulty"), E_GameDifficulty::Easy, E_GameDifficulty::Hard);
  // Goes through the setter so that the interface, if present, shows the loaded amount.
  SetMoney(Settings::GetInt(Key("Money")));
  SwordLevel = LoadLevel<E_SwordLevel>(Key("Sword"));
  HealthLevel = LoadLevel<E_HealthLevel>(Key("Health"));
  for (int i = 0; i < kComboCount; ++i) ComboLevel[i] = LoadLevel<E_ComboLevel>(Key(ComboName(i)));
}

// Takes the type as an argument, so it can be asked about a kind of run that is not the present
// one.
bool Game::IsResumePossible(E_GameType type) { return Settings::GetInt(ModeKey(type, "SaveExist")) == 1; }

Sequence Game::ShowSavingNotice() {
  SetNoticeShown(true);
  co_await Seconds(kNoticeSeconds);
  SetNoticeShown(false);
}

void Game::SaveStatistics() {
  const Settings::Batch together;
  // A new plain counter needs only a row in kCounters to be saved, cleared and loaded.
  for (const auto& [name, counter] : kCounters) Settings::SetInt(Key(name), this->*counter);
  Settings::SetInt(Key("NumberOfDeath"), _NumberOfDeath);
  Settings::SetInt(Key("Score"), Score);
}

void Game::ClearStatistics() {
  for (const auto& [name, counter] : kCounters) this->*counter = 0;
  SetNumberOfDeath(0);
  Score = 0;
  // Comes after the zeroing, so that the stored values are cleared along with those in memory.
  SaveStatistics();
}

void Game::LoadStatistics() {
  for (const auto& [name, counter] : kCounters) this->*counter = Settings::GetInt(Key(name));
  SetNumberOfDeath(Settings::GetInt(Key("NumberOfDeath")));
  // A stored 0 stays 0; the fallback is for a key that was never written.
  Score = Settings::GetInt(Key("Score"), kScoreNeverSaved);
}

}  // namespace fb
