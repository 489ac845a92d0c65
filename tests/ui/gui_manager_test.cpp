/*
 * Runs the fight's overlay frame by frame and checks what its sprites, numbers and joystick end up
 * showing. Tests load or start the overlay first, call the manager or feed touches, then let time
 * pass, since fades, counts and splashes settle over several frames. The joystick tests share a
 * fixture that owns its own PlayerControls and updates it by hand after the frames.
 */
#include "platform/widgets/text.h"
#include "ui/overlay_test.h"

namespace fb {
namespace {

using test::ScreenRectOf;
using test::TextOf;
using Overlay = test::OverlayTest;

// Strict comparisons, so neighbouring atlas cells that share an edge do not count: x 0 to 10 and x
// 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect CellOf(const SpriteGameUI& s) {
  return {s.lowerLeftUV().x, s.lowerLeftUV().y, s.uvDimensions().x, s.uvDimensions().y};
}

TEST_F(Overlay, StartsTheScenesTimeAndFadesIn) {
  LoadOverlay();
  // Stopped time and the shop state are planted here, and the frames that follow must undo both.
  Time::SetScale(0);
  Game::Instance->GameState = E_GameState::Shop;
  RunSeconds(0.5f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Game::Instance->GameState, E_GameState::Game);
  // Half a second into a fade of about one second; the tolerance leaves room for a frame or two.
  EXPECT_NEAR(Gui().Fade->color.a, 0.5f, 0.04f);
  RunSeconds(0.6f);
  EXPECT_TRUE(Gui().Fade->hidden());

  // A finished fade-out rests at the alpha set here and stays drawn, unlike the fade-in, which
  // ends hidden.
  Gui().SetFadeOut(0.5f);
  Gui().FadeOut(1, 0.3f);
  RunSeconds(1);
  EXPECT_FALSE(Gui().Fade->hidden());
  EXPECT_EQ(Gui().Fade->color.a, 0.5f);
}

TEST_F(Overlay, TheMessageHasACellOfItsOwn) {
  StartOverlay();
  const SpriteGameUI& message = *Gui().Message.MessageSprite;
  EXPECT_TRUE(message.hidden());
  Gui().ShowMessage(GuiManager::E_HudMessageType::E_GO);
  EXPECT_FALSE(message.hidden());
  // GetSprite gives null past the last sprite, which ends the loop. The message is in the list
  // too, so it is let off the comparison with itself.
  for (int i = 0; const auto other = Gui().DefaultSpriteUI->GetSprite(i); ++i) {
    EXPECT_TRUE(other == &message || !Overlap(CellOf(*other), CellOf(message))) << i;
  }
}

TEST_F(Overlay, DigitsHaveNoLeadingZerosAndStopAtTheMost) {
  StartOverlay();
  GuiNumbers& row = Gui().GuiHud.SpriteMoneyNumbers;
  // Zero keeps its one digit, 123456 is held at the limit of 99999, and a negative number blanks
  // the row.
  for (const auto& [number, text] :
       {std::pair{0, "0"}, {7, "7"}, {10, "10"}, {2005, "2005"}, {123456, "99999"}, {-1, ""}}) {
    GuiManager::ShowNumbers(row, number, 99999);
    EXPECT_EQ(TextOf(row), text);
  }
}

TEST_F(Overlay, MoneyCountsToItsNewValueOnlyWhileTheHudIsOn) {
  StartOverlay();
  // Each count starts where the last one ended; a step of 1 and one of 4961 must both be done
  // within 0.35 seconds.
  for (const auto& [from, to] : {std::pair{100, 40}, {40, 39}, {39, 5000}}) {
    Gui().SetMoney(from, to);
    RunSeconds(0.35f);
    EXPECT_EQ(TextOf(Gui().GuiHud.SpriteMoneyNumbers), std::to_string(to));
  }
  // No frame runs between these calls, so the row is still blank when it is read.
  Gui().Hidecontroll();
  Gui().Showcontroll();
  Gui().SetMoney(0, 0);
  EXPECT_EQ(TextOf(Gui().GuiHud.SpriteMoneyNumbers), "");
}

TEST_F(Overlay, SplashesComeFromAPoolThatNeitherGrowsNorLeaks) {
  StartOverlay(E_GameType::Survival);
  const BloodEffectsUI& blood = Gui().GuiHud.BloodSplashes;
  // Asks for more splashes than the pool holds and returns how many are in use, so a full pool
  // shows as 16 and not 20.
  const auto flood = [&] {
    for (int i = 0; i < 20; ++i) Gui().ShowBloodSplash();
    RunSeconds(0.3f);
    return blood.GuiSpritesInUse.size();
  };
  EXPECT_EQ(flood(), 16u);
  RunSeconds(6.5f);
  EXPECT_EQ(flood(), 16u);
  Gui().Hidecontroll();
  EXPECT_EQ(flood(), 0u);
  RunSeconds(6.5f);
  // With every splash over, all 16 sprites are back in the idle list: none was lost and none
  // added.
  EXPECT_EQ(blood.GuiSprites.size(), 16u);
}

TEST_F(Overlay, TheHudDrawsHealthHitsAndSavingWhenItIsFed) {
  StartOverlay();
  GuiHud& hud = Gui().GuiHud;
  Game::Instance->HealthLevel = E_HealthLevel::Two;
  hud.SetHealthPercent(25, 100);
  // At level two the bar is 0.75 * 272 = 204 wide, and 25 of 100 health fills a quarter of that,
  // 51.
  EXPECT_EQ(hud.SpriteHealthBar->m_width, 0.75f * 272);
  EXPECT_EQ(hud.SpriteHealth->m_width, 0.75f * 272 / 4);

  hud.SetHitsCount(123, true);
  hud.ShowSaveProgress();
  RunSeconds(1.5f);
  EXPECT_FALSE(hud.SpriteHitNumbers.Sprites[1]->hidden() || hud.SpriteHitsMessage->hidden() ||
               hud.SpriteSaving->hidden());
  // Zero hits takes the count away, while the saving notice goes by itself: seen at 1.5 seconds,
  // gone by 2.7.
  hud.SetHitsCount(0, true);
  RunSeconds(1.2f);
  EXPECT_TRUE(hud.SpriteHitNumbers.Sprites[1]->hidden() && hud.SpriteHitsMessage->hidden() &&
              hud.SpriteSaving->hidden());
}

TEST_F(Overlay, ReadoutsShowTheFrameRateAndExceptions) {
  LoadObjects(R"(
    Rate: {Text: {}, FpsCounter: {txtfps: .}}
    Errors: {Text: {}, GuiTextDebug: {info: .}})");
  Log::Exception(std::runtime_error("broken"), "test");
  RunFrames();
  EXPECT_EQ(Get<Text>("Rate").text, "Fps: 60");
  EXPECT_TRUE(Get<Text>("Errors").text.starts_with(" Errors:1 "));
  EXPECT_EQ(Logged(LogLevel::Exception, "broken"), 1);
}

class Joystick : public test::OverlayTest {
 protected:
  static constexpr Vec2 kMiddle{180, 178};

  void SetUp() override {
    OverlayTest::SetUp();
    StartOverlay();
    controls.Start();
  }
  void Finger(TouchPhase phase, Vec2 offset, int id = 0) {
    Input::Feed(id, phase, kMiddle + offset);
    Step();
  }
  // The frame goes first, so that Update reads the touch or key just fed.
  void Step() {
    RunFrames();
    controls.Update();
  }
  static Vec2 HatOffset() { return ScreenRectOf(*Gui().GuiControls.SpriteHat).Center() - kMiddle; }

  PlayerControls controls;
  const PlayerControls::JoystickControl& stick = controls.Joystick;
};

TEST_F(Joystick, FollowsItsFingerAsTheCameraSeesIt) {
  Finger(TouchPhase::Began, {10, 0});
  EXPECT_EQ(stick.FingerID, 0);
  EXPECT_EQ(stick.Direction, kZero);
  EXPECT_FALSE(Gui().GuiControls.SpriteRing->hidden());

  // Half force at 54.4 pixels. Directions are in the world as the camera faces it: up the screen
  // is kRight, and right on the screen is -kForward.
  Finger(TouchPhase::Moved, {0, 54.4f});
  EXPECT_NEAR(stick.Force, 0.5f, 1e-4f);
  EXPECT_LT(Distance(stick.Direction, kRight), 1e-4f);

  // Beyond its reach the force stops at 1 and the hat at 96 pixels, and a second finger does not
  // take the stick over.
  Finger(TouchPhase::Moved, {200, 0});
  Finger(TouchPhase::Began, {0, 50}, 1);
  EXPECT_EQ(stick.Force, 1);
  EXPECT_LT(Distance(stick.Direction, -kForward), 1e-4f);
  EXPECT_LT(Length(HatOffset() - Vec2(96, 0)), 0.01f);

  Finger(TouchPhase::Ended, {0, 50}, 1);
  Finger(TouchPhase::Canceled, {200, 0});
  EXPECT_EQ(stick.Force, 0);
  EXPECT_EQ(HatOffset(), Vec2{});
  EXPECT_TRUE(Gui().GuiControls.SpriteRing->hidden());
}

TEST_F(Joystick, IsTakenOnlyInsideItsCircleAndWhileItIsOn) {
  // The circle's edge lies between 143 and 145 pixels. A finger that lands outside takes the stick
  // once it slides in.
  Finger(TouchPhase::Began, {145, 0});
  EXPECT_EQ(stick.Force, 0);
  Finger(TouchPhase::Moved, {143, 0});
  EXPECT_EQ(stick.Force, 1);
  controls.DisableInput();
  Step();
  EXPECT_EQ(stick.Force, 0);
  // The finger has stayed down, so the stick answers again without a new touch.
  controls.EnableInput();
  Step();
  EXPECT_EQ(stick.Force, 1);
}

TEST_F(Joystick, AnswersToTheArrowKeys) {
  Input::FeedKey(Key::Up, true);
  Step();
  EXPECT_NEAR(stick.Force, 1, 1e-3f);
  EXPECT_LT(Distance(stick.Direction, kRight), 1e-4f);
  Input::FeedKey(Key::Up, false);
  Step();
  EXPECT_EQ(stick.Force, 0);
}

TEST_F(Joystick, ItsHatStaysOffTheScreenWhileTheControlsAreHidden) {
  Gui().Hidecontroll();
  RunSeconds(0.2f);
  // Disabling the controls after they have slid away must leave the hat parked at x -90, off the
  // left edge.
  controls.DisableInput();
  EXPECT_EQ(ScreenRectOf(*Gui().GuiControls.SpriteHat).x, -90);
}

TEST_F(Overlay, ThePlayerCanBeStoppedBeforeTheJoystickIsDrawn) {
  LoadOverlay();
  // Neither StartOverlay nor controls.Start has run, so both calls must cope without a drawn
  // joystick.
  PlayerControls controls;
  EXPECT_NO_THROW(controls.DisableInput());
  EXPECT_NO_THROW(Gui().Hidecontroll());
}

}  // namespace
}  // namespace fb
