/*
 * Drives the shop and the pause menu over a running level and checks prices, purchases, drawn
 * colours, time, sound and scene changes. The shop is worked by direct calls on the GUI, the pause
 * menu by touches fed to the input and handed on by Finger. OpenShop and OpenMenu start the level
 * first and then let 0.4 seconds pass, so the tests look at an opened menu.
 */
#include "game/loadingscene.h"
#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "ui/hud_test.h"
#include "ui/shop/shop_layout.h"

namespace fb {
namespace {

using test::ScreenRectOf;
using test::TextOf;

class SpriteMenus : public test::HudTest {
 protected:
  static GuiShop& Shop() { return Gui().GuiShop; }
  static IngameMenu& Menu() { return Gui().IngameMenu; }

  void OpenShop(E_GameType type, int money) {
    StartLevel(type);
    // The money has to be set before ShowShop, whose price colours depend on it.
    Game::Instance->SetMoney(money);
    Gui().ShowShop();
    RunSeconds(0.4f);
  }
  static void Buy(int tile) {
    // Opens the tile's information box and closes it with a yes; whether the purchase goes through
    // is left to the shop.
    Gui().ShowShopInfo(true, tile);
    Gui().HideShopInfo(true);
  }
  void OpenMenu() {
    StartLevel();
    Gui().ShowIngameMenu();
    RunSeconds(0.4f);
  }
  // The touch is fed first, a frame then takes it in, and only after that is the menu told to
  // handle it. A tap therefore needs two calls, Began and Ended.
  void Finger(TouchPhase phase, Vec2 point) {
    Input::Feed(0, phase, point);
    RunFrames();
    Menu().HandleTouches();
  }
  void Press(const Ref<SpriteGameUI>& sprite, Vec2 beside = {}) {
    const Vec2 point = ScreenRectOf(*sprite).Center() + beside;
    Finger(TouchPhase::Began, point);
    Finger(TouchPhase::Ended, point);
  }
  void DragJoystick(Vec2 by) {
    const Vec2 from = ScreenRectOf(*Gui().GuiControls.SpriteBase).Center();
    Finger(TouchPhase::Began, from);
    Finger(TouchPhase::Moved, from + by);
    Finger(TouchPhase::Ended, from + by);
  }
  /// Red, green and blue, near the sprite's left edge.
  Vec3 DrawnColorOf(const Ref<SpriteGameUI>& sprite) {
    const Rect rect = ScreenRectOf(*sprite);
    const auto picture = RunningEngine().Screenshot();
    // Screen rectangles count y upwards while picture rows run from the top down, hence the
    // subtraction. The sample lies 16 pixels inside the left edge, at half height.
    const IVec2 point(rect.x + 16, Screen::Height() - rect.Center().y);
    // Four bytes make a pixel; the fourth is left out of the result.
    const std::uint8_t* pixel = &picture->Pixels()[4 * (point.y * picture->Width() + point.x)];
    return {pixel[0], pixel[1], pixel[2]};
  }
};

TEST_F(SpriteMenus, TheShopStopsTimeAndIsDrawnInFrontOfTheFade) {
  OpenShop(E_GameType::SinglePlayer, 1200);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(TextOf(Shop().Karma), "1200");
  EXPECT_EQ(TextOf(Shop().ButtonHealth.Money), "1500");
  // With 1200 in hand the health upgrade at 1500 is out of reach, so the first sprite of its price
  // has the disabled colour, while the sword's stays white.
  EXPECT_EQ(Shop().ButtonHealth.Money.Sprites[0]->color, GuiManager::DisabledColor);
  EXPECT_EQ(Shop().ButtonSword.Money.Sprites[0]->color, kWhite);
  for (const int combo : {0, 4, 5}) {
    EXPECT_EQ(Shop().ButtonCombo[combo].SpriteL->hidden(), combo == 0);
    EXPECT_EQ(TextOf(Shop().ButtonCombo[combo].Money), combo == 0 ? "1000" : "");
  }
  // A fade painted over the tile would shift its colour; the distance of 20 only allows for small
  // differences in drawing.
  EXPECT_LT(Distance(DrawnColorOf(Shop().ButtonCombo[5].SpriteB), {45, 64, 112}), 20);
}

TEST_F(SpriteMenus, TheShopSellsOnlyWhatTheMoneyCoversAndCancellingTakesItBack) {
  OpenShop(E_GameType::SinglePlayer, 5600);
  const Game& game = *Game::Instance;
  for (const int tile : {0, 0, 1, 1, 2}) Buy(tile);
  // Purchases worth 5500 went through. Health began at level One, so two of them bring it to 3,
  // where no further price is shown.
  EXPECT_EQ(TextOf(Shop().Karma), "100");
  EXPECT_EQ(TextOf(Shop().ButtonHealth.Level), "3");
  EXPECT_EQ(TextOf(Shop().ButtonHealth.Money), "");
  EXPECT_EQ(game.SwordLevel, E_SwordLevel::Two);
  EXPECT_EQ(game.ComboLevel[0], E_ComboLevel::One);

  // False cancels: the money and the levels return to what they were when the shop opened.
  Gui().HideShop(false);
  EXPECT_EQ(game.Money(), 5600);
  EXPECT_EQ(game.HealthLevel, E_HealthLevel::One);
  EXPECT_EQ(game.GameState, E_GameState::Game);
  EXPECT_TRUE(Shop().ButtonHealth.SpriteB->hidden());
}

TEST_F(SpriteMenus, TheArenasShopShowsOnlyCombos) {
  OpenShop(E_GameType::Survival, 1200);
  EXPECT_FALSE(Shop().Karma.Exists());
  EXPECT_TRUE(Shop().ButtonHealth.SpriteB->hidden() && Shop().ButtonSword.SpriteB->hidden());
  EXPECT_FALSE(Shop().ButtonCombo[0].SpriteC->hidden());
  EXPECT_EQ(TextOf(Shop().ButtonCombo[0].Money), "");
}

TEST(ShopAtlas, TheInformationBoxLiesBelowTheBackButton) {
  // Atlas cells give their bottom edge in pixels from the top, so bottom minus height is the box's
  // top edge. It may touch the button's bottom edge but not cross it, or the two pictures would
  // overlap.
  EXPECT_GE(GuiShopBuyInfo::kBox.Uv.bottom - GuiShopBuyInfo::kBox.Uv.height, GuiShopButtonBack.Uv.bottom);
}

TEST_F(SpriteMenus, ThePauseMenuStopsTimeUntilItIsResumed) {
  OpenMenu();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(AudioListener::volume, 0.3f);
  EXPECT_LT(Distance(DrawnColorOf(Menu().SpriteResume), {184, 40, 31}), 20);
  Press(Menu().SpriteResume);
  RunSeconds(1.1f);
  EXPECT_EQ(AudioListener::volume, 1);
  EXPECT_TRUE(Gui().Fade->hidden());
  EXPECT_FALSE(Gui().GuiHud.On);
}

TEST_F(SpriteMenus, AMovedJoystickIsKeptOnlyByOk) {
  OpenMenu();
  // A reference, so the checks below read the offset as it stands after each press.
  const Vec2& offset = Game::Instance->ControlsJoystickOffset;
  Press(Menu().SpriteControls);
  DragJoystick({40, 30});
  // Pressing 50 pixels above the middle of Ok still has to count.
  Press(Menu().SpriteControlsOk, {0, 50});
  EXPECT_EQ(Player::Instance->Controls.Joystick.Center, Vec2(220, 208));

  Press(Menu().SpriteControls);
  Press(Menu().SpriteControlsReset);
  EXPECT_EQ(offset, Vec2{});
  // Reset has already zeroed the live offset, so Cancel must bring back the one last kept by Ok,
  // not merely leave things alone.
  Press(Menu().SpriteControlsCancel);
  EXPECT_EQ(offset, Vec2(40, 30));
}

TEST_F(SpriteMenus, QuittingLeadsToTheMainMenu) {
  OpenMenu();
  Press(Menu().SpriteQuit);
  RunSeconds(1.3f);
  EXPECT_EQ(Scenes::CurrentName(), "loading");
  EXPECT_EQ(Loadingscene::namescene, kMenuScene);
}

}  // namespace
}  // namespace fb
