#include "game/access_compoment.h"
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

  /// Shows it for a few frames.
  void Open(int number) {
    LoadScene(Game::Instance->CurrentLevel = fmt::format("comics0{}", number));
    RunFrames(3);
  }
  /// Gives the scene that it leads to.
  std::string Read(int number) {
    Open(number);
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "loading"; }, 5));
    return Game::Instance->CurrentLevel;
  }
  static bool SaysSaving() {
    const Ref<AccessCompoment> access = AccessCompoment::Instance();
    return access && access->m_txtSave->IsActive();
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

TEST_F(Comics, OnlyAStoryThatGoesOnIsSavedAndSaysSo) {
  for (const auto& [number, saved] : {std::pair{8, false}, {2, true}}) {
    Open(number);
    EXPECT_EQ(SaysSaving(), saved) << number;
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "loading"; }, 5));
    EXPECT_EQ(Game::IsResumePossible(E_GameType::SinglePlayer), saved) << number;
  }
}

}  // namespace
}  // namespace fb::test
