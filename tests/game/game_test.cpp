/*
 * Drives the Game component through new games, checkpoints, the arena, chapters, the tutorial and
 * the shop, with nearly empty scenes in place of real levels. What a run saves goes through
 * Settings, so the tests change Settings directly to stage damaged checkpoints and call Launch()
 * to drop the state held in memory. Scene changes take several frames, which is why they are
 * awaited with Reaches().
 */
#include "game/game.h"

#include <climits>

#include "game/loadingscene.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace fb {
namespace {

// The loading component needs its bar and label wired, because the changes of scene in these tests
// pass through it.
constexpr const char* kLoadingScene = R"(
Loading:
  Loadingscene: {m_loading: Bar, m_Text: Label}
  children:
    Bar: {Slider: }
    Label: {Text: }
)";

class GameTest : public test::EngineTest {
 protected:
  void SetUp() override {
    // The documents must be there before the launch. The playable scenes are empty, as the tests
    // look only at which one is current.
    AddDocument("scenes/loading.scene", kLoadingScene);
    for (const char* scene : {"level01", "level03", "dojo", "tutorial", "Menu_Upgrade"})
      AddDocument(fmt::format("scenes/{}.scene", scene), "{}");
    Launch();
  }
  // A relaunch followed by a fresh Game object: whatever the new one knows of an earlier run has
  // come from storage.
  void Launch() {
    Relaunch();
    LoadObjects("Game: {Game: }");
  }

  static Game& TheGame() { return *Game::Instance; }
  // A frame runs before the name is compared, so that a scene that was current before the request
  // does not count as reached at once.
  bool Reaches(std::string_view scene) {
    RunFrames();
    return RunUntil([scene] { return Scenes::CurrentName() == scene; });
  }
};

TEST_F(GameTest, ALaterCopyLosesOnlyItsComponent) {
  const Ref<Game> first = Game::Instance;
  LoadObjects("Copy: {Game: }");
  EXPECT_EQ(Game::Instance, first);
  EXPECT_FALSE(Find("Copy").Get<Game>());
}

TEST_F(GameTest, ACheckpointIsResumedAfterARelaunchAndClearedByANewGame) {
  TheGame().StartNewGame(E_GameDifficulty::Hard);
  ASSERT_TRUE(Reaches("level01"));
  // Starting a game does not make it resumable.
  EXPECT_FALSE(Game::IsResumePossible(E_GameType::SinglePlayer));
  TheGame().LoadNextLevel("level03", 0);
  ASSERT_TRUE(Reaches("level03"));
  TheGame().SetMoney(70);
  TheGame().Score = 120;
  TheGame().NumberOfBarrels = 2;
  TheGame().ComboLevel[3] = E_ComboLevel::Three;
  TheGame().Save_Save();
  TheGame().SaveStatistics();
  EXPECT_EQ(Settings::GetInt("SinglePlayerCombo3"), 3);

  Launch();
  EXPECT_TRUE(Game::IsResumePossible(E_GameType::SinglePlayer));
  EXPECT_FALSE(Game::IsResumePossible(E_GameType::Survival));
  TheGame().ResumeSinglePlayer();
  ASSERT_TRUE(Reaches("level03"));
  EXPECT_EQ(TheGame().GameDifficulty, E_GameDifficulty::Hard);
  EXPECT_EQ(TheGame().Money(), 70);
  EXPECT_EQ(TheGame().Score, 120);
  EXPECT_EQ(TheGame().NumberOfBarrels, 2);
  EXPECT_EQ(TheGame().ComboLevel[3], E_ComboLevel::Three);

  TheGame().StartNewGame(E_GameDifficulty::Easy);
  EXPECT_FALSE(Game::IsResumePossible(E_GameType::SinglePlayer));
  // The reset is written out as well: the stored score reads 0, where a missing key would give the
  // default of -1.
  EXPECT_EQ(TheGame().ComboLevel, Game::kFirstCombos);
  EXPECT_EQ(Settings::GetInt("SinglePlayerScore", -1), 0);
  EXPECT_TRUE(Reaches("level01"));
}

TEST_F(GameTest, TheArenaIsHardTakesTheUnlocksAndIsResumedRich) {
  // The lower unlock comes second on purpose: it must not take back sword 4.
  Game::UnlockSword(4);
  Game::UnlockSword(2);
  TheGame().StartSurvivalMode();
  ASSERT_TRUE(Reaches("dojo"));
  EXPECT_EQ(TheGame().SwordLevel, E_SwordLevel::Four);
  EXPECT_EQ(TheGame().GameDifficulty, E_GameDifficulty::Hard);
  TheGame().CurrentSurvivalRound = 2;
  TheGame().Save_Save();
  Launch();
  TheGame().ResumeSurvivalMode();
  EXPECT_EQ(TheGame().CurrentSurvivalRound, 2);
  // The sum does not come from the save, as no money was set before it.
  EXPECT_EQ(TheGame().Money(), 200000);
}

TEST_F(GameTest, ValuesOutOfRangeInACheckpointCountAsDamaged) {
  // Difficulty 3 and sword 6 each lie outside their range and log one "damaged" error, hence 2.
  // The unknown level is reported apart from them, by its name, and the game falls back to
  // level01.
  Settings::SetInt("SinglePlayerDifficulty", 3);
  Settings::SetInt("SinglePlayerSword", 6);
  Settings::SetString("SinglePlayerLevel", "level99");
  TheGame().ResumeSinglePlayer();
  EXPECT_EQ(Logged(LogLevel::Error, "damaged"), 2);
  EXPECT_EQ(TheGame().GameDifficulty, E_GameDifficulty::Easy);
  EXPECT_EQ(TheGame().SwordLevel, E_SwordLevel::One);
  EXPECT_TRUE(Reaches("level01"));
  EXPECT_EQ(Logged(LogLevel::Error, "level99"), 1);
}

// Resuming at a scene that is not there would lead back to the menu, and the loading scene would wait for
// ever.
TEST_F(GameTest, ACheckpointAtNoSceneToPlayFallsBackToNoCheckpoint) {
  struct Case {
    const char* saved;
    const char* reached;
    bool kept;
  };
  // The loading scene exists but cannot be played, so it counts like a missing one. "LEVEL03"
  // shows that case does not matter in a saved name.
  const Case kCases[] = {{"", "level01", false},        {"nosuch", "level01", false},
                         {"loading", "level01", false}, {"LEVEL03", "level03", true},
                         {"dojo", "dojo", true},        {"level01", "level01", true}};
  for (const Case& given : kCases) {
    SCOPED_TRACE(given.saved);
    TheGame().StartNewGame(E_GameDifficulty::Hard);
    ASSERT_TRUE(Reaches("level01"));
    // The 70 tells the outcomes apart: it survives only where the checkpoint is kept, while a
    // fallback starts with 0.
    TheGame().SetMoney(70);
    TheGame().Save_Save();
    Settings::SetString("SinglePlayerLevel", given.saved);
    Launch();
    TheGame().ResumeSinglePlayer();
    EXPECT_TRUE(Reaches(given.reached));
    EXPECT_EQ(Logged(LogLevel::Error, "no checkpoint"), given.kept ? 0 : 1);
    EXPECT_EQ(Game::IsResumePossible(E_GameType::SinglePlayer), given.kept);
    EXPECT_EQ(TheGame().Money(), given.kept ? 70 : 0);
  }
}

TEST_F(GameTest, TheRunsCountsStopAtTheTopOfTheirRange) {
  // Each counter is reached through a pointer to member, so one body checks them all. From INT_MAX
  // - 1 the first increment lands on the top and the second must stay there; from INT_MIN + 1,
  // adding -5 must stop at INT_MIN instead of wrapping round.
  for (Count Game::*const count :
       {&Game::Score, &Game::NumberOfInjuries, &Game::NumberOfBlockedHits, &Game::NumberOfKnockdowns,
        &Game::NumberOfCriticals, &Game::NumberOfBreakBlocks, &Game::NumberOfBarrels}) {
    Count& counted = TheGame().*count;
    counted = INT_MAX - 1;
    ++counted;
    ++counted;
    EXPECT_EQ(counted, INT_MAX);
    counted += 1000;
    EXPECT_EQ(counted, INT_MAX);
    counted = INT_MIN + 1;
    counted += -5;
    EXPECT_EQ(counted, INT_MIN);
  }
}

TEST_F(GameTest, AChapterThatDoesNotExistChangesNothing) {
  TheGame().StartSurvivalMode();
  ASSERT_TRUE(Reaches("dojo"));
  // Chapters count from 0, so 2 leads to level03, while -1 and 7 fall on either side of the range.
  // Each refused call logs one error and leaves both game type and scene as they were.
  for (const int index : {-1, 7}) TheGame().StartChapterMode(index);
  RunFrames();
  EXPECT_EQ(Logged(LogLevel::Error, "chapter"), 2);
  EXPECT_EQ(TheGame().GameType, E_GameType::Survival);
  EXPECT_EQ(Scenes::CurrentName(), "dojo");
  TheGame().StartChapterMode(2);
  EXPECT_TRUE(Reaches("level03"));
}

TEST_F(GameTest, TheTutorialStartsAtItsBeginningAfterAResumedStory) {
  // The resumed story leaves zone 1 behind in the Game object, which the tutorial must not take
  // over.
  Settings::SetInt("SinglePlayerGameZone", 1);
  TheGame().ResumeSinglePlayer();
  ASSERT_TRUE(Reaches("level01"));
  TheGame().StartTutorial();
  EXPECT_EQ(TheGame().CurrentGameZone, 0);
}

TEST_F(GameTest, TheSavingNoticeShowsForTwoSecondsAndMayGoWithItsScene) {
  LoadObjects("{Access: {AccessCompoment: {m_txtSave: Notice}}, Notice: {active: false}}");
  TheGame().Save_Save();
  RunSeconds(1.9f);
  EXPECT_TRUE(Find("Notice").IsActive());
  RunSeconds(0.2f);
  EXPECT_FALSE(Find("Notice").IsActive());
  // This time the scene, and the notice with it, goes before the two seconds are up. Running past
  // that moment is the check: the timer must cope with a notice that no longer exists.
  TheGame().Save_Save();
  LoadScene("level01");
  RunSeconds(2.1f);
}

TEST_F(GameTest, TheComboCounterDropsThreeSecondsAfterTheLastHit) {
  TheGame().SetHits(4);
  RunSeconds(2);
  // The second hit restarts the three seconds at 2 s. The count therefore still stands at 4.9 s
  // and is gone at 5.1 s, whereas a timer kept from the first hit would have cleared it at 3 s.
  TheGame().SetHits(5);
  RunSeconds(2.9f);
  EXPECT_EQ(TheGame().Hits(), 5);
  RunSeconds(0.2f);
  EXPECT_EQ(TheGame().Hits(), 0);
}

TEST_F(GameTest, BuyingChargesTheNextLevelAndNothingAtTheTop) {
  LoadObjects("Eye: {Camera: , SoundDataManager: }");
  Game& game = TheGame();
  game.GameType = E_GameType::SinglePlayer;
  // Health is already at its top, so its six purchases must cost nothing.
  game.HealthLevel = E_HealthLevel::Max;
  game.SetMoney(20000);
  for (int i = 0; i < 6; ++i) {
    game.BuySwordLevel();
    game.BuyComboLevel(1);
    game.BuyHealthLevel();
  }
  // Six rounds are more than there are levels to buy: four sword steps cost 7500 and two combo
  // steps 3000. The 9500 left would pay for more, so it is the top level that ends the buying and
  // not an empty purse.
  EXPECT_EQ(game.Money(), 20000 - (1000 + 1500 + 2000 + 3000) - (1000 + 2000));
  EXPECT_FALSE(game.CouldBuySwordLevel());
  EXPECT_TRUE(game.CouldBuyComboLevel(0));
  EXPECT_EQ(Settings::GetInt("Sword "), 5);
  EXPECT_EQ(Settings::GetInt("Combo 1"), 3);
}

}  // namespace
}  // namespace fb
