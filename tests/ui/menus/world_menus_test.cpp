/*
 * Covers the menus whose buttons are objects in the world instead of widgets on a canvas. A touch
 * is made by projecting the object's position through the main camera and tapping that pixel. The
 * tests then look at the scene, the menu's state and the level chosen in Game.
 */
#include "game/game.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/localization.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_test.h"

namespace fb::test {
namespace {

/// The menus whose buttons stand in the world.
class WorldMenu : public MenuTest {
 protected:
  using State = MainMenu::E_MenuState;

  // Starts the game anew but keeps the data folder, so unlocked chapters and settings written
  // before the call still count.
  void Open(const std::string& scene) {
    Relaunch();
    LoadObjects("use: boot/persistent");
    LoadScene(scene);
    RunFrames();
  }
  // Nothing checks that the object is shown, which lets tests tap the place of a hidden board.
  void Touch(std::string_view object) { TapAt(Vec2(Camera::Main()->WorldToScreen(Find(object).Position()))); }
  void Choose(Names buttons) {
    for (const std::string_view button : buttons) {
      Touch(button);
      // Gives the menu time to change its boards before the next position is measured.
      RunSeconds(0.8f);
    }
  }
  static State MenuState() { return Get<MainMenu>("Menu").MenuState; }
  static bool InSight(const std::string& button) { return Shows(button + "/Piece"); }
};

TEST_F(WorldMenu, TheMapStartsOpenChaptersOnlyOnTheNarrowestScreen) {
  options.device.screenSize = {960, 720};
  Settings::SetInt("Unlock", 6);
  for (int number = 1; number <= 7; ++number) {
    Open("UI");
    const std::string chapter = fmt::format("Chapter{}", number);
    EXPECT_EQ(Get<SpriteRenderer>(chapter + "/Lock").IsLive(), number > 6);
    Touch(chapter);
    EXPECT_EQ(Scenes::CurrentName(), number > 6 ? "UI" : "loading");
    // For chapter 7 both sides must be false: a locked chapter may not even set the level.
    EXPECT_EQ(Game::Instance->CurrentLevel == fmt::format("level0{}", number), number <= 6);
  }
  // The last round was refused, so the map is still open and its Back button can be tapped.
  Tap("Back");
  EXPECT_EQ(Scenes::CurrentName(), "Menu_Upgrade");
}

TEST_F(WorldMenu, EveryModeStartsFromItsBoard) {
  const std::tuple<const char*, const char*, const char*, E_GameDifficulty> cases[] = {
      {"SinglePlayer", "GameEasy", "level01", E_GameDifficulty::Easy},
      {"SinglePlayer", "GameNormal", "level01", E_GameDifficulty::Normal},
      {"SinglePlayer", "GameHard", "level01", E_GameDifficulty::Hard},
      {"Dojo", "DojoNew", "dojo", E_GameDifficulty::Hard},
      {"Chapters", "Chapter7", "level07", E_GameDifficulty::Hard}};
  // Chapter 7 has to be open for the last case. The unlocking is saved and so survives the restart
  // in Open.
  Game::UnlockMission(7);
  for (const auto& [submenu, button, level, difficulty] : cases) {
    Open("MainMenu");
    Choose({submenu, button});
    EXPECT_EQ(Scenes::CurrentName(), "loading") << button;
    EXPECT_EQ(Game::Instance->CurrentLevel, level);
    EXPECT_EQ(Game::Instance->GameDifficulty, difficulty);
  }
}

TEST_F(WorldMenu, HelpStartsTheTutorial) {
  Open("MainMenu");
  Choose({"Help"});
  EXPECT_EQ(Scenes::CurrentName(), "tutorial");
}

TEST_F(WorldMenu, BoardsThatAreNotShownCannotBeHit) {
  Game::UnlockMission(3);
  Open("MainMenu");
  // The chapter boards belong to a submenu that is not open yet, so the state stays as it was.
  Choose({"Chapter2", "Chapter4"});
  EXPECT_EQ(MenuState(), State::MainMenu);
  Choose({"SinglePlayer", "GameResume", "Dojo"});
  EXPECT_EQ(MenuState(), State::GameSubmenu);
  EXPECT_FALSE(InSight("GameResume") || InSight("Dojo"));
  // Only missions up to 3 are unlocked, so the places of chapters 4 and 7 must not react even in
  // their own submenu.
  Choose({"Back", "Chapters", "Chapter4", "Chapter7"});
  EXPECT_EQ(MenuState(), State::ChaptersSubmenu);
  EXPECT_TRUE(InSight("Chapter3") && !InSight("Chapter4"));
  Choose({"Back", "MoreGames"});
  EXPECT_EQ(Device::RequestedExit(), ExitRequest::Quit);
}

TEST_F(WorldMenu, ALayerThatIsNoChapterDoesNothing) {
  Game::UnlockMission(1);
  Open("MainMenu");
  Choose({"Chapters"});
  // The board stays shown and in its place, so only its layer can make the touch count for
  // nothing. The two values leave seven numbers between them, 20 to 26, as many as there are
  // chapters.
  for (const int layer : {19, 27}) {
    Find("Chapter1").layer = layer;
    Choose({"Chapter1"});
    EXPECT_EQ(MenuState(), State::ChaptersSubmenu);
  }
}

TEST_F(WorldMenu, TheGameServiceSwapsItsBoards) {
  Open("MainMenu");
  Get<MainMenu>("Menu").GameCenterPlayerLog();
  RunSeconds(0.5f);
  EXPECT_TRUE(InSight("Achievements") && InSight("Leaderboards") && !InSight("GameCenter"));
  Get<MainMenu>("Menu").GameCenterPlayerLogOut();
  RunSeconds(0.5f);
  EXPECT_TRUE(!InSight("Achievements") && InSight("GameCenter"));
}

TEST_F(WorldMenu, TheTextsOfTheSmallScenesFitInEveryLanguage) {
  for (const char* scene : {"Splash", "UI", "MainMenu", "VendorGate", "Comics02", "Comics03", "Comics04",
                            "Comics05", "Comics06", "Comics07", "Comics08"}) {
    Open(scene);
    // Also turns on objects that are normally hidden, so that their texts are measured too.
    for (const Ref<SceneObject>& object : World::AllObjects()) object->SetActive(true);
    for (const std::string_view language : Localization::kLanguages) {
      // The language changes in the open scene, so the texts have to follow without a reload.
      Localization::SetCurrentLanguage(language);
      for (const Ref<Text>& text : World::FindAll<Text>())
        EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << scene << ": " << text->Shown();
    }
  }
}

}  // namespace
}  // namespace fb::test
