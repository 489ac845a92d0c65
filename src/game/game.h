#pragma once

#include <array>
#include <string>

#include "game/progression/count.h"
#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

/// The state of the run and the only way into play. The first one lives until the app ends.
/// Its checkpoint is in game_checkpoint.cpp and its shop in game_shop.cpp.
class Game : public Component {
 public:
  static constexpr int kComboCount = 6;
  using Combos = std::array<E_ComboLevel, kComboCount>;
  static constexpr Combos kFirstCombos{E_ComboLevel::One, E_ComboLevel::One, E_ComboLevel::One,
                                       E_ComboLevel::One, E_ComboLevel::One, E_ComboLevel::One};
  /// Each is indexed by the value of the level that is owned now.
  static constexpr std::array PriceHealth{E_HealtLevelPrice::One, E_HealtLevelPrice::Two,
                                          E_HealtLevelPrice::Three};
  static constexpr std::array PriceSword{E_SwordLevelPrice::One, E_SwordLevelPrice::Two,
                                         E_SwordLevelPrice::Three, E_SwordLevelPrice::Four,
                                         E_SwordLevelPrice::Five};
  static constexpr std::array PriceCombo{E_ComboLevelPrice::One, E_ComboLevelPrice::Two,
                                         E_ComboLevelPrice::Three};

  static inline Ref<Game> Instance;

  void Describe(Description& d) override;
  void WhenCreated() override;
  void EveryPhysicsStep() override;

  int Money() const { return _Money; }
  void SetMoney(int money);
  /// The combo counter. It drops to 0 three seconds after it was last set.
  int Hits() const { return _Hits; }
  void SetHits(int hits);
  int NumberOfDeath() const { return _NumberOfDeath; }
  void SetNumberOfDeath(int deaths);
  static bool FirstTimePlayer();
  static bool IsLowEndHardware() { return false; }

  // Mode starts and scene changes

  void StartNewGame(E_GameDifficulty difficulty);
  void ResumeSinglePlayer();
  /// 0 to 6.
  void StartChapterMode(int index);
  void StartSurvivalMode();
  void ResumeSurvivalMode();
  void StartTutorial();
  void StartSaleScreens() {}
  void LoadScoreScreen();
  void LoadNextLevel(std::string nextLevel, int currentZone);
  void LoadMainMenu();
  void OpenScene(const std::string& name);
  static void ClearInstances();

  // The checkpoint and the statistics of the present kind of run

  void Save_Save();
  void Save_Clear();
  void Save_Load();
  static bool IsResumePossible(E_GameType type);
  void SaveStatistics();
  void ClearStatistics();
  void LoadStatistics();

  // Unlocks that every kind of run shares. They are only ever raised.

  static void UnlockMission(int count);
  static void UnlockCombo(int comboIndex, E_ComboLevel level);
  static void UnlockHealth(int level);
  static void UnlockSword(int level);
  static int GetUnlockedMission();
  static E_ComboLevel GetUnlockedCombo(int comboIndex);
  static E_HealthLevel GetUnlockedHealth();
  static E_SwordLevel GetUnlockedSword();

  // Controls, in pixels

  void LoadControls();
  void SaveControls() const;
  void CleatControls() { ControlsButtonOffset = ControlsJoystickOffset = {}; }
  Vec2 ButtonXPositon() const { return _ButtonXPositon + ControlsButtonOffset; }
  Vec2 ButtonOPositon() const { return _ButtonOPositon + ControlsButtonOffset; }
  Vec2 ButtonRPositon() const { return _ButtonRPositon + ControlsButtonOffset; }
  Vec2 JoystickPositon() const { return _JoystickPositon + ControlsJoystickOffset; }
  Vec2 JoystickHatPositon() const { return _JoystickHatPositon + ControlsJoystickOffset; }

  // The sprite shop. Buying at the top level does nothing.

  bool HealthLevelMaxed() const { return HealthLevel == E_HealthLevel::Max; }
  bool SwordLevelMaxed() const { return SwordLevel == E_SwordLevel::Max; }
  bool ComboLevelMaxed(int index) const { return ComboLevel.at(index) == E_ComboLevel::Max; }
  bool CouldBuyHealthLevel() const;
  bool CouldBuySwordLevel() const;
  bool CouldBuyComboLevel(int index) const;
  void BuyHealthLevel();
  void BuySwordLevel();
  void BuyComboLevel(int index);
  /// Gives that many sword levels for free.
  void SetDatacombo(int count);

  // The online leaderboard

  void WriteScore() {}
  void GameCenterPlayerLog() { GameCenterSupported = GameCenterPlayerIsLogged = true; }
  void GameCenterNotSupported() { GameCenterSupported = GameCenterPlayerIsLogged = false; }
  void GameCenterPlayerFailedToLog(const std::string& /*reason*/) { GameCenterPlayerLogOut(); }
  void GameCenterPlayerLogOut();
  bool IsGameCenterPlayerLogged() const { return GameCenterPlayerIsLogged; }

  std::string CurrentLevel;
  int CurrentGameZone = 0;
  int CurrentSurvivalRound = 0;
  Count Score = 0;
  Combos ComboLevel = kFirstCombos;
  E_SwordLevel SwordLevel = E_SwordLevel::One;
  E_HealthLevel HealthLevel = E_HealthLevel::One;
  E_GameState GameState = E_GameState::Game;
  /// Chosen by the mode starts.
  E_GameType GameType = E_GameType::ChapterOnly;
  E_GameDifficulty GameDifficulty = E_GameDifficulty::Normal;
  Count NumberOfInjuries = 0;
  Count NumberOfBlockedHits = 0;
  Count NumberOfKnockdowns = 0;
  Count NumberOfCriticals = 0;
  Count NumberOfBreakBlocks = 0;
  Count NumberOfBarrels = 0;
  int LeaderBoardID = 0;
  Vec2 ControlsButtonOffset{};
  Vec2 ControlsJoystickOffset{};
  /// Where the score screen goes on to.
  std::string NextLevelToLoad;
  bool GameCenterSupported = true;
  bool GameCenterPlayerIsLogged = false;

 private:
  struct Checkpoint;

  static std::string ModeKey(E_GameType type, std::string_view suffix);
  std::string Key(std::string_view suffix) const { return ModeKey(GameType, suffix); }
  void Store(const Checkpoint& checkpoint) const;
  void ReadCheckpoint();
  void BeginRun(E_GameType type);
  void ResumeRun(E_GameType type);
  void TakeUnlockedLevels();
  void EnterAtHard(const std::string& level);
  void RaiseSwordLevel();
  Sequence ShowSavingNotice();

  int _Money = 0;
  int _Hits = 0;
  int _NumberOfDeath = 0;
  /// On the level's clock.
  float TimeToClearHits = 0;
  Vec2 _ButtonXPositon{};
  Vec2 _ButtonOPositon{};
  Vec2 _ButtonRPositon{};
  Vec2 _JoystickPositon{};
  Vec2 _JoystickHatPositon{};
};

}  // namespace fb
