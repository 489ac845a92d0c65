/*
 * Opens the comic pages one by one and checks where each leads, what it unlocks and whether it
 * saves. A page is loaded under the name held in CurrentLevel and leaves by itself for the
 * "loading" scene, by which time CurrentLevel names the next destination. Progress is read back
 * from Settings, which carries over from page to page within a test.
 */
#include "game/access_compoment.h"
#include "game/game.h"
#include "platform/storage/settings.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/presses.h"
#include "support/engine_test.h"
#include "support/sights.h"

namespace fb::test {
namespace {

class Comics : public EngineTest {
 protected:
  // Also called in the middle of a test to start over, so it must set up everything from the
  // relaunch on.
  void SetUp() override {
    Relaunch();
    LoadObjects("use: boot/persistent");
    Game::Instance->StartNewGame(E_GameDifficulty::Normal);
    RunFrames();
  }

  /// Shows it for a few frames.
  void Open(int number) {
    // The assignment hands its result to LoadScene, so the loaded scene and CurrentLevel have the
    // same name.
    LoadScene(Game::Instance->CurrentLevel = fmt::format("comics0{}", number));
    RunFrames(3);
  }
  /// Gives the scene that it leads to.
  std::string Read(int number) {
    Open(number);
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "loading"; }, 5));
    return Game::Instance->CurrentLevel;
  }
  // Without an AccessCompoment instance there is no notice, which counts as not saying so.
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
  // Read before page 8 opens, to show that none of the earlier pages set the mark.
  EXPECT_EQ(Settings::GetInt("Normal"), 0);
  EXPECT_EQ(Read(8), "Menu_Upgrade");
  EXPECT_EQ(Settings::GetInt("Normal"), 1);
  EXPECT_EQ(Settings::GetInt("Unlock"), 7);
}

TEST_F(Comics, AnEarlierOneLocksNothingAgain) {
  Settings::SetInt("Unlock", 4);
  // Page 3 would unlock 3, which is below the stored 4 and must not replace it.
  Read(3);
  EXPECT_EQ(Settings::GetInt("Unlock"), 4);
}

TEST_F(Comics, OnlyAStoryThatGoesOnIsSavedAndSaysSo) {
  // Page 8 goes first: a save left by page 2 would make a resume possible and spoil its check.
  for (const auto& [number, saved] : {std::pair{8, false}, {2, true}}) {
    Open(number);
    EXPECT_EQ(SaysSaving(), saved) << number;
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "loading"; }, 5));
    EXPECT_EQ(Game::IsResumePossible(E_GameType::SinglePlayer), saved) << number;
  }
}

// The picture keeps its shape and the screen's margins fall about it, so the notice is a part of the picture.
TEST_F(Comics, TheSavingNoticeStandsInThePictureLevelWithTheCaptionOnEveryScreen) {
  // The shapes are 16:9, the wider 20:9 and the narrower 4:3.
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    options.device.screenSize = screen;
    // Relaunches with the new screen size in the options.
    SetUp();
    Open(2);
    RunSeconds(0.15f);  // the notice's entrance; the page is left at 0.3 s
    ASSERT_TRUE(SaysSaving());
    const SceneObject &notice = *AccessCompoment::Instance()->m_txtSave, &picture = Find("Picture");
    const Rect place = Presses::ScreenRect(notice), frame = Presses::ScreenRect(picture),
               caption = Presses::ScreenRect(Find("Caption"));
    SCOPED_TRACE(fmt::format("{} x {}: the notice at {} {} {} {}", screen.x, screen.y, place.x, place.y,
                             place.width, place.height));
    EXPECT_TRUE(Within(place, frame));
    EXPECT_NEAR(place.y + place.height / 2, caption.y + caption.height / 2, 1);
    for (const std::string_view language : Localization::kLanguages) {
      Localization::SetCurrentLanguage(language);
      for (const Sight& sight : SightsOnScreen(notice)) {
        // The picture's own panel lies behind the notice and has to overlap it; all other sights
        // must keep clear, in each language, as the length of the texts changes.
        EXPECT_TRUE(sight.what == "panel " + picture.Path() || !Overlap(place, sight.rect)) << sight.what;
      }
    }
    Localization::SetCurrentLanguage("English");
  }
}

}  // namespace
}  // namespace fb::test
