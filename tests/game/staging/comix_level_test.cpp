#include "game/game.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

class Comics : public EngineTest {
 protected:
  void SetUp() override {
    Relaunch();
    LoadObjects("use: boot/persistent");
    Game::Instance->StartNewGame(E_GameDifficulty::Normal);
    RunFrames();
  }

  /// Gives the scene that it leads to.
  std::string Read(int number) {
    LoadScene(Game::Instance->CurrentLevel = fmt::format("comics0{}", number));
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "loading"; }, 5));
    return Game::Instance->CurrentLevel;
  }
};

TEST_F(Comics, EachOpensAndLeadsToItsLevelAndTheLastMarksTheDifficulty) {
  for (int number = 2; number <= 7; ++number) {
    EXPECT_EQ(Read(number), fmt::format("level0{}", number));
    EXPECT_EQ(Settings::GetInt("Unlock"), number);
  }
  EXPECT_EQ(Settings::GetInt("Normal"), 0);
  EXPECT_EQ(Read(8), "Menu_Upgrade");
  EXPECT_EQ(Settings::GetInt("Normal"), 1);
  EXPECT_EQ(Settings::GetInt("Unlock"), 7);
}

TEST_F(Comics, AnEarlierOneLocksNothingAgain) {
  Settings::SetInt("Unlock", 4);
  Read(3);
  EXPECT_EQ(Settings::GetInt("Unlock"), 4);
}

TEST_F(Comics, OnlyAStoryThatGoesOnIsSaved) {
  Read(8);
  EXPECT_FALSE(Game::IsResumePossible(E_GameType::SinglePlayer));
  Read(2);
  EXPECT_TRUE(Game::IsResumePossible(E_GameType::SinglePlayer));
}

}  // namespace
}  // namespace fb::test
