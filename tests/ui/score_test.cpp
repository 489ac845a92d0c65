/*
 * Checks what the score screen shows and pays for a finished run, and which scene follows it. The
 * figures are set on Game::Instance through NewRun, and Open then loads the scene and runs it, so
 * counts and stored settings have to be in place before Open.
 */
#include <climits>

#include "game/game.h"
#include "game/loadingscene.h"
#include "platform/math/number_text.h"
#include "platform/storage/settings.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"

namespace fb {
namespace {

class ScoreScreen : public test::EngineTest {
 protected:
  Game& NewRun(E_GameType type, E_GameDifficulty difficulty, int score) {
    LoadObjects("Game: {Game: {}}");
    Game& game = *Game::Instance;
    game.GameType = type;
    game.GameDifficulty = difficulty;
    game.Score = score;
    game.NextLevelToLoad = "Comics02";
    return game;
  }
  void Open() {
    LoadScene("ScoreScreen");
    RunFrames();
  }
  static const std::string& Cell(std::string_view path) { return Get<Text>(path).text; }
};

TEST_F(ScoreScreen, PaysTheWeightedScoreAndTheBonusAtOnce) {
  Game& game = NewRun(E_GameType::SinglePlayer, E_GameDifficulty::Hard, 1001);
  game.NumberOfCriticals = 3;
  game.NumberOfKnockdowns = 2;
  game.NumberOfBreakBlocks = 4;
  game.NumberOfBlockedHits = 5;
  game.NumberOfInjuries = 6;
  Settings::SetInt("GOlds", 7);
  Settings::SetInt("koCount", 10);
  Open();
  // Hard pays one and a half times the score: 1001 gives 1501.5, cut to 1501.
  EXPECT_EQ(Cell("Kills/Points"), "1501");
  EXPECT_EQ(Cell("Criticals/Count"), "3x25");
  EXPECT_EQ(Cell("Injuries/Points"), "-12");
  EXPECT_EQ(Cell("Reward/Total"), "1694");
  // The total is added to what was stored, 7 + 1694 = 1701, as the 2 knockdowns are to the 10 in
  // koCount.
  EXPECT_EQ(Settings::GetInt("GOlds"), 1701);
  EXPECT_EQ(Settings::GetInt("koCount"), 12);
  EXPECT_EQ(Settings::GetInt("blockedHits"), 5);
}

TEST_F(ScoreScreen, PenaltiesTakeNothingFromTheScore) {
  NewRun(E_GameType::SinglePlayer, E_GameDifficulty::Easy, 1001).SetNumberOfDeath(2);
  Open();
  EXPECT_EQ(Cell("Deaths/Points"), "-200");
  // Easy pays three quarters, 750.75 cut to 750, and the 200 shown for two deaths is not taken
  // off.
  EXPECT_EQ(Cell("Reward/Total"), "750");
}

TEST_F(ScoreScreen, ThePayOfTheLargestCountsStaysInRange) {
  Game& game = NewRun(E_GameType::SinglePlayer, E_GameDifficulty::Hard, INT_MAX);
  game.NumberOfCriticals = INT_MAX;
  Settings::SetInt("GOlds", 7);
  Open();
  const std::string most = NumberText(INT_MAX);
  EXPECT_EQ(Cell("Kills/Points"), most);
  EXPECT_EQ(Cell("Criticals/Points"), most);
  EXPECT_EQ(Cell("Reward/Total"), most);
  // Adding to the 7 already stored would overflow an int, so the sum has to stop at INT_MAX.
  EXPECT_EQ(Settings::GetInt("GOlds"), INT_MAX);
}

TEST_F(ScoreScreen, LeadsOnAfterFiveSeconds) {
  // NewRun sets NextLevelToLoad to Comics02 in both passes, so Survival has to pass it over for
  // the menu.
  for (const auto& [type, next] :
       {std::pair{E_GameType::SinglePlayer, "Comics02"}, {E_GameType::Survival, kMenuScene}}) {
    NewRun(type, E_GameDifficulty::Normal, 0);
    Open();
    RunSeconds(4.9f);
    EXPECT_EQ(Scenes::CurrentName(), "ScoreScreen");
    RunSeconds(0.2f);
    EXPECT_EQ(Scenes::CurrentName(), "loading");
    EXPECT_EQ(Loadingscene::namescene, next);
  }
}

}  // namespace
}  // namespace fb
