/*
 * Checks the menu around the fighters screen: options, language, the start of each mode, the map,
 * the loading bar and the wallet. The parameterised tests at the end then take one language at a
 * time. Tour walks through the screens and calls back after each press, and the callback measures
 * texts, controls and walkthrough cards as they stand at that moment. This repeats for three
 * screen shapes.
 */
#include "game/game.h"
#include "menu_test.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"
#include "support/sights.h"
#include "ui/menus/currencies.h"
#include "ui/menus/world_map.h"
#include "ui/play/ui_pause.h"

namespace fb::test {
namespace {

TEST_F(MenuTest, OptionsAndLanguageAreKeptAfterARestart) {
  LaunchWith(0, 0);
  Press({"Options", "SoundSwitch", "MusicSwitch", "LowQuality", "CloseOptions", "Language", "Russian"});
  // All that follows has to come from the data folder, because the choices were made before this
  // restart.
  Launch();
  EXPECT_EQ(AudioListener::volume, 0);
  EXPECT_EQ(AudioListener::musicVolume, 0);
  EXPECT_TRUE(Get<AudioSource>("Music").music);
  EXPECT_EQ(Texture::QualityLimit(), 2);
  EXPECT_EQ(Reads("Play/Label"), "Играть");
  Press({"Language"});
  // The language in use is told from the others by the colour of its button.
  EXPECT_NE(Get<Image>("Russian").color, Get<Image>("English").color);
  Press({"CloseLanguage", "Options"});
  EXPECT_TRUE(Shows("SoundSwitch/WhileOff") && Shows("MusicSwitch/WhileOff"));
  EXPECT_TRUE(Get<Toggle>("LowQuality").IsOn());
  Press({"MusicSwitch", "SoundSwitch"});
  // With no volume above 1, the product is 1 only if all three are back at full.
  EXPECT_EQ(AudioListener::volume * AudioListener::musicVolume * Get<AudioSource>("Music").volume, 1);
}

TEST_F(MenuTest, EveryModeStartsFromItsButton) {
  const std::tuple<const char*, E_GameType, E_GameDifficulty> modes[] = {
      {"Easy", E_GameType::SinglePlayer, E_GameDifficulty::Easy},
      {"Normal", E_GameType::SinglePlayer, E_GameDifficulty::Normal},
      {"Hard", E_GameType::SinglePlayer, E_GameDifficulty::Hard},
      {"Arena", E_GameType::Survival, E_GameDifficulty::Hard}};
  for (const auto& [button, type, difficulty] : modes) {
    // The previous round ended in the loading scene, so each mode needs a fresh launch.
    LaunchWith(0, 0);
    Press({"Play"});
    EXPECT_FALSE(Shows("ResumeStory") || Shows("ResumeArena"));
    // Tap does not settle as Press does, so the scene is looked at before 0.4 s more could carry
    // it past loading.
    Tap(button);
    EXPECT_EQ(Scenes::CurrentName(), "loading");
    EXPECT_EQ(Game::Instance->GameType, type);
    EXPECT_EQ(Game::Instance->GameDifficulty, difficulty);
  }
}

TEST_F(MenuTest, TwoFingersStartOnlyOneRun) {
  LaunchWith(0, 0);
  Press({"Play"});
  const Vec2 easy = MiddleOf("Easy"), arena = MiddleOf("Arena");
  FingerDown(easy, 0);
  FingerDown(arena, 1);
  // This release is only fed to the input, and the other finger's follows with no call to run
  // frames in between. Easy, released first, must win.
  Input::Feed(0, TouchPhase::Ended, easy);
  FingerUp(arena, 1);
  EXPECT_EQ(Game::Instance->GameType, E_GameType::SinglePlayer);
  EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Easy);
}

TEST_F(MenuTest, ASavedStoryIsOverwrittenOnlyAfterAsking) {
  Settings::SetInt("SinglePlayerSaveExist", 1);
  LaunchWith(0, 0);
  Press({"Play", "Easy"});
  // The question about the saved story is open, so a tap where Arena lies must start nothing.
  // Press would fail here, as it expects a button within reach.
  Tap("Arena");
  Settle();
  ASSERT_EQ(Scenes::CurrentName(), "Menu_Upgrade");
  EXPECT_TRUE(Shows("ResumeStory"));
  Press({"Easy", "KeepStory", "Hard"});
  EXPECT_TRUE(Game::IsResumePossible(E_GameType::SinglePlayer));
  // Easy was declined with KeepStory and Hard asked last, so overwriting must start Hard and not
  // the earlier choice.
  Tap("Overwrite");
  EXPECT_EQ(Scenes::CurrentName(), "loading");
  EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Hard);
}

TEST_F(MenuTest, TheMapIgnoresAChapterThatItDoesNotHave) {
  LaunchWith(0, 0);
  Press({"Play"});
  Tap("WorldMap");
  // Seven chapters have the indexes 0 to 6, so -1 and 7 lie just outside at either end.
  for (const int index : {-1, 7}) World::FindFirst<MapControll>()->LoadMap(index);
  Settle();
  EXPECT_EQ(Scenes::CurrentName(), "UI");
}

TEST_F(MenuTest, TheLoadingBarStartsItsModeOnIts476thFrame) {
  LaunchWith(0, 0);
  LoadObjects("Bar: {Slider: {}, LoadingBar: {m_slider: ., m_mode: ModeArena}}");
  // Both sides of the limit are checked: after 475 frames nothing has started, and one more frame
  // starts the arena.
  RunFrames(475);
  EXPECT_EQ(Scenes::CurrentName(), "test");
  RunFrames();
  EXPECT_EQ(Scenes::CurrentName(), "loading");
  EXPECT_EQ(Game::Instance->GameType, E_GameType::Survival);
}

TEST_F(MenuTest, TheWalletSavesEveryChange) {
  LaunchWith(2000, 5);
  World::FindFirst<Currencies>()->AddGold(150);
  // Five gems less seven give -2, so the balance may go below zero and is shown and saved that
  // way.
  World::FindFirst<Currencies>()->AddGem(-7);
  EXPECT_EQ(Reads("Wallet/Gold/Label"), "2150");
  Launch();
  EXPECT_EQ(Reads("Wallet/Gold/Label") + Reads("Wallet/Gems/Label"), "2150-2");
}

TEST_F(MenuTest, ThePausePanelsUpgradeButtonLeadsToTheFighters) {
  LaunchWith(0, 0);
  // The flag is static and outlives the change of scene. It is set before the menu loads, which
  // reads it, and cleared by hand so that it does not leak into later tests.
  UIPause::m_isUgradeChoose = true;
  EnterMenu();
  UIPause::m_isUgradeChoose = false;
  // Fighters is not pressed first: WeaponSlot can be reached only because that screen is open
  // already.
  Press({"WeaponSlot", "CloseItem", "FightersBack", "Play"});
}

class MenuTexts : public MenuTest, public ::testing::WithParamInterface<std::string_view> {};

// The caller passes the screen size it asked for, and each text's box must lie within it.
void ExpectTextsFit(const IVec2& screen) {
  for (const Ref<Text>& text : World::FindAll<Text>()) {
    SCOPED_TRACE(fmt::format("\"{}\"", text->Shown()));
    const Rect box = Presses::ScreenRect(text->Object());
    EXPECT_FALSE(text->Overflows());
    EXPECT_FALSE(text->LacksGlyph());
    EXPECT_TRUE(Within(box, ScreenOf(screen)));
  }
}

/// Controls that grow on a narrow screen must have had the room to.
void ExpectControlsLargeAndApart(const IVec2& screen) {
  // The least size depends on the height alone, so 1280 x 720 and 1600 x 720 ask for the same.
  const float least = test::kLeastControlShare * static_cast<float>(screen.y);
  const std::vector<ControlSize> controls = ControlsOnScreen();
  for (auto control = controls.begin(); control != controls.end(); ++control) {
    EXPECT_GE(control->touched, least) << control->name << " is touched at";
    EXPECT_GE(control->drawn, least) << control->name << " is drawn at";
    for (auto other = std::next(control); other != controls.end(); ++other) {
      // Dimmed controls may overlap, and so may a control and its own child, as with "A" and
      // "A/B". The name is tested one way only, so a parent has to come before its children in the
      // list.
      const bool apart = control->dimmed || other->dimmed || other->name.starts_with(control->name + "/");
      EXPECT_TRUE(apart || !Overlap(control->rect, other->rect))
          << control->name << " overlaps " << other->name;
    }
  }
}

/// The fighter as it stands: a skill that it shows may sweep its blade anywhere for a moment.
const SceneObject* StandingFighter() {
  const Ref<SceneObject> figures = World::Find("Figures");
  // One live animator away from its default clip is enough to return null, and the sights are then
  // gathered without a fighter.
  for (const Ref<Animator>& animator : figures->GetAllInChildren<Animator>()) {
    if (animator->IsLive() && !animator->IsPlaying(animator->defaultClip)) return nullptr;
  }
  return figures.Get();
}

/// The walkthrough's cards lie over nothing that the player has to see.
void ExpectHintsCoverNothing() {
  const SceneObject& hints = *World::Find("Hints");
  const std::vector<Sight> sights = SightsOnScreen(hints, StandingFighter());
  for (const Ref<Text>& words : hints.GetAllInChildren<Text>()) {
    // The card is the object right above the text, so each text under Hints needs a parent.
    const SceneObject& note = *words->Object().Parent();
    if (!words->IsLive() || !IsInView(note)) continue;
    const Rect card = Presses::ScreenRect(note);
    for (const Sight& sight : sights) {
      EXPECT_FALSE(Overlap(card, sight.rect))
          << words->Shown() << " covers " << sight.what
          << fmt::format(" at {} {} {} {}", sight.rect.x, sight.rect.y, sight.rect.width, sight.rect.height);
    }
  }
}

TEST_P(MenuTexts, FitAndHaveTheirGlyphsOnEveryScreen) {
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    // The size is set before Tour, which launches the game anew. The three shapes are 16:9, 20:9
    // and 4:3.
    options.device.screenSize = screen;
    Tour(GetParam(), [&](std::string_view after) {
      SCOPED_TRACE(fmt::format("after {}, {} wide", after, screen.x));
      ExpectTextsFit(screen);
      ExpectControlsLargeAndApart(screen);
      ExpectHintsCoverNothing();
    });
  }
}

TEST_P(MenuTexts, OfTheTipsFit) {
  Localization::SetCurrentLanguage(GetParam());
  LoadObjects("Screen: {Canvas: {}, children: {Tips: {use: menus/help#random_tip}}}");
  // Turns on all the tips at once, so the result does not depend on which one would be picked at
  // random.
  Find("Tips").SetActiveWithChildren(true);
  // Without any text the loop below would pass having checked nothing.
  ASSERT_FALSE(World::FindAll<Text>().empty());
  for (const Ref<Text>& tip : World::FindAll<Text>())
    EXPECT_FALSE(tip->Overflows() || tip->LacksGlyph()) << tip->Shown();
}

// The language becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, MenuTexts, ::testing::ValuesIn(Localization::kLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fb::test
