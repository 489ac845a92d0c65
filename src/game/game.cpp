/*
 * Holds the state of the run in one component that outlives scene changes, and starts, resumes and
 * leaves play. BeginRun wipes the checkpoint of the chosen kind of run and loads the empty one,
 * while ResumeRun loads what was stored. A mode makes its own choices after that, since the load
 * overwrites difficulty, money and levels, and asks for the scene last. Money and hits go through
 * setters that also tell the interface, if there is one.
 */
#include "game/game.h"

#include "characters/effects/combat_effects_manager.h"
#include "characters/effects/projectile_manager.h"
#include "characters/player/component_player.h"
#include "game/camera/camera_behaviour.h"
#include "game/loadingscene.h"
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "ui/overlay/gui_joystick.h"
#include "ui/overlay/gui_manager.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb {
namespace {

constexpr std::array kStoryLevels{"level01", "level02", "level03", "level04",
                                  "level05", "level06", "level07"};
constexpr const char* kArenaScene = "dojo";
constexpr const char* kTutorialSeenKey = "firstTime";
constexpr int kArenaMoney = 200000;
constexpr float kComboSeconds = 3;

Vec2 LoadOffset(const std::string& key) {
  return {Settings::GetFloat(key + "X"), Settings::GetFloat(key + "Y")};
}

void SaveOffset(const std::string& key, const Vec2& offset) {
  Settings::SetFloat(key + "X", offset.x);
  Settings::SetFloat(key + "Y", offset.y);
}

}  // namespace

void Game::Describe(Description& d) {
  d.Field("GameDifficulty", GameDifficulty);
  d.Field("GameType", GameType);
}

void Game::WhenCreated() {
  // A later instance goes away before it can replace the first one or touch its settings.
  if (Instance) return DestroyNow();
  Instance = this;
  Object().KeepAcrossScenes();
  LoadControls();
  _JoystickPositon = GuiJoystick.Corner();
  _JoystickHatPositon = GuiJoystickHat::Corner();
  Settings::SetInt(ModeKey(E_GameType::Survival, "Money"), kArenaMoney);
}

void Game::EveryPhysicsStep() {
  // Without the test for a count above 0 the reset would repeat every three seconds, as SetHits
  // sets a new deadline each time.
  if (_Hits > 0 && TimeToClearHits < Time::SinceLevelLoad()) SetHits(0);
}

void Game::SetMoney(int money) {
  const int old = std::exchange(_Money, money);
  if (GuiManager::Instance) GuiManager::Instance->SetMoney(old, money);
}

void Game::SetHits(int hits) {
  _Hits = hits;
  // Each hit moves the deadline: one at 10 s sets 13, another at 12 s makes it 15.
  TimeToClearHits = Time::SinceLevelLoad() + kComboSeconds;
  if (GameState == E_GameState::Game && GuiManager::Instance) GuiManager::Instance->SetHitsCount(hits);
}

void Game::SetNumberOfDeath(int deaths) {
  _NumberOfDeath = deaths;
  if (GameState == E_GameState::Game) Settings::SetInt("NumberOfDeath", deaths);
}

bool Game::FirstTimePlayer() { return Settings::GetInt(kTutorialSeenKey) == 0; }

void Game::StartNewGame(E_GameDifficulty difficulty) {
  BeginRun(E_GameType::SinglePlayer);
  // Has to follow BeginRun, which leaves the empty checkpoint's Easy here.
  GameDifficulty = difficulty;
  SetMoney(0);
  Loadingscene::LeadTo(kStoryLevels.front());
}

void Game::ResumeSinglePlayer() {
  ResumeRun(E_GameType::SinglePlayer);
  Loadingscene::LeadTo(CurrentLevel);
}

void Game::StartChapterMode(int index) {
  // Refused before BeginRun, so a wrong index costs no checkpoint. With seven levels, 6 gives
  // level07 and 7 is turned away.
  if (index < 0 || index >= std::ssize(kStoryLevels)) return Log::Error("there is no chapter {}", index);
  BeginRun(E_GameType::ChapterOnly);
  TakeUnlockedLevels();
  EnterAtHard(kStoryLevels[index]);
}

void Game::StartSurvivalMode() {
  BeginRun(E_GameType::Survival);
  TakeUnlockedLevels();
  EnterAtHard(kArenaScene);
}

void Game::ResumeSurvivalMode() {
  ResumeRun(E_GameType::Survival);
  // Replaces the difficulty and level just loaded; the round, money and bought levels of the
  // checkpoint stay.
  EnterAtHard(kArenaScene);
}

void Game::StartTutorial() {
  ClearInstances();
  // Written before the scene loads, so a tutorial left halfway counts as seen.
  Settings::SetInt(kTutorialSeenKey, 1);
  // In this state SetHits leaves the interface alone and SetNumberOfDeath stores nothing.
  GameState = E_GameState::Tutorial;
  GameType = E_GameType::Tutorial;
  CurrentLevel = "tutorial";
  CurrentGameZone = 0;
  Scenes::Load(CurrentLevel);
}

void Game::LoadScoreScreen() {
  ClearInstances();
  Scenes::Load("ScoreScreen");
}

void Game::LoadNextLevel(std::string nextLevel, int currentZone) {
  CurrentLevel = std::move(nextLevel);
  CurrentGameZone = currentZone;
  ClearInstances();
  // Also writes the zeros to the settings, so the stored statistics start afresh with each level.
  ClearStatistics();
  Assets::ReleaseUnused();
  Loadingscene::LeadTo(CurrentLevel);
}

void Game::LoadMainMenu() {
  ClearInstances();
  if (GameState == E_GameState::MainMenu) return;
  // Keeps a pause or slow motion from going on in the menu.
  Time::SetScale(1);
  SetMoney(0);
  Loadingscene::LeadTo(kMenuScene);
}

void Game::OpenScene(const std::string& name) {
  HealthLevel = E_HealthLevel::Two;
  Scenes::Load(name);
}

// Drops the references to objects of the scene being left, so that code testing them finds null
// until new ones are set. Game's own Instance is not among them, as it stays across scenes.
void Game::ClearInstances() {
  Player::Instance = nullptr;
  GuiManager::Instance = nullptr;
  SpriteEffectsManager::Instance = nullptr;
  CameraBehaviour::Instance = nullptr;
  CombatEffectsManager::Instance = nullptr;
  SoundDataManager::Instance = nullptr;
  ProjectileManager::Instance = nullptr;
  Mission::Instance = nullptr;
}

void Game::LoadControls() {
  ControlsButtonOffset = LoadOffset("ControlsButtonOffset");
  ControlsJoystickOffset = LoadOffset("ControlsJoystickOffset");
}

void Game::SaveControls() const {
  SaveOffset("ControlsButtonOffset", ControlsButtonOffset);
  SaveOffset("ControlsJoystickOffset", ControlsJoystickOffset);
}

void Game::GameCenterPlayerLogOut() {
  GameCenterSupported = true;
  GameCenterPlayerIsLogged = false;
}

void Game::BeginRun(E_GameType type) {
  ClearInstances();
  // Must come before the save calls, which build their keys from GameType; otherwise the
  // checkpoint of the previous kind of run would be wiped.
  GameType = type;
  Save_Clear();
  Save_Load();
  ClearStatistics();
}

void Game::ResumeRun(E_GameType type) {
  ClearInstances();
  GameType = type;
  Save_Load();
  LoadStatistics();
}

void Game::EnterAtHard(const std::string& level) {
  GameDifficulty = E_GameDifficulty::Hard;
  CurrentLevel = level;
  Loadingscene::LeadTo(level);
}

}  // namespace fb
