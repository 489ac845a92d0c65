/*
 * Opens and closes the shop of a run. Show builds the sprites the first time and then runs Open,
 * which fades the screen, shows the stock, notes the money and levels, and stops time. Purchases
 * change the Game at once, so leaving without ok writes the noted values back. The sprites are
 * only hidden between visits.
 */
#include "ui/shop/gui_shop.h"

#include "ui/overlay/gui_manager.h"
#include "ui/overlay/sprite_changes.h"
#include "ui/shop/shop_layout.h"

namespace fb {
namespace {

struct FramePiece {
  GuiElementData layout;
  /// The arena's shop has no money, health or sword, and so less of a frame.
  bool inArena = true;
};

/// Back to front.
constexpr FramePiece kFrame[]{{GuiShopBackgroundMiddle, false},
                              {GuiShopBackgroundTop, false},
                              {GuiShopBackgroundBottom, false},
                              {GuiShopBackgroundTopTop, false},
                              {GuiShopBackgroundTopMiddle, false},
                              {GuiShopBackgroundTopBottom, false},
                              {GuiShopBackgroundMiddleMiddle},
                              {GuiShopBackgroundMiddleTop},
                              {GuiShopBackgroundMiddleBottom},
                              {GuiShopBackgroundDownMiddle},
                              {GuiShopBackgroundDownTop},
                              {GuiShopBackgroundDownBottom},
                              {GuiShopKarmaCaption, false},
                              {GuiShopComboCaption},
                              {GuiShopButtonOk},
                              {GuiShopButtonBack}};

}  // namespace

// Has to come before Show or Hide, as both go through the manager.
void GuiShop::SetUp(fb::GuiManager& manager) { GuiManager = &manager; }

void GuiShop::Show() {
  if (!Initialized) Build(*GuiManager->DefaultSpriteUI);
  GuiManager->Run(Open());
}

void GuiShop::Build(SpriteUI& overlay) {
  Initialized = true;
  BuildFrame(overlay);
  for (int i = 0; i < Game::kComboCount; ++i) ButtonCombo[i].Build(overlay, i);
  ButtonHealth.Build(overlay);
  ButtonSword.Build(overlay);
  BuyScreen.Build(overlay);
  Hide();
}

void GuiShop::BuildFrame(SpriteUI& overlay) {
  const bool arena = Game::Instance->GameType == E_GameType::Survival;
  for (const FramePiece& piece : kFrame) {
    // The arena keeps 9 of the 16 pieces. Only those land in frame_, so showing and hiding need no
    // check of their own.
    if (piece.inArena || !arena) frame_.push_back(&piece.layout.AddTo(overlay));
  }
  if (!arena) Karma = {overlay, GuiShopKarmaNumbers.Pixels(), GuiShopNumbers, 5};
}

Sequence GuiShop::Open() {
  GuiManager->FadeOut(0.2f, 0.7f);
  co_await Seconds(0.3f);
  for (const auto& piece : frame_) SetShown(piece, true);
  ShowStock();
  Remember();
  // Comes after the wait, because Seconds counts scaled time and would not end at scale 0.
  Time::SetScale(0);
  Game::Instance->GameState = E_GameState::Shop;
}

void GuiShop::ShowStock() {
  for (GuiShopCombo& tile : ButtonCombo) tile.Show();
  // Karma is built only outside the arena, so its absence also skips the health and sword tiles.
  if (!Karma.Exists()) return;
  ButtonHealth.Show();
  ButtonSword.Show();
  Karma.Show(Game::Instance->Money(), GuiNumbers::kMostMoney);
}

void GuiShop::Remember() {
  const Game& game = *Game::Instance;
  SaveExperience = game.Money();
  SaveSwordLevel = game.SwordLevel;
  SaveHealthlevel = game.HealthLevel;
  SaveComboLevels = game.ComboLevel;
}

void GuiShop::Restore() const {
  Game& game = *Game::Instance;
  game.SetMoney(SaveExperience);
  game.SwordLevel = SaveSwordLevel;
  game.HealthLevel = SaveHealthlevel;
  game.ComboLevel = SaveComboLevels;
}

// Ends the visit. Hide() alone would leave time stopped and the state at Shop.
void GuiShop::Hide(bool ok) {
  Time::SetScale(1);
  if (!ok) Restore();
  Hide();
  Game::Instance->GameState = E_GameState::Game;
}

void GuiShop::Hide() {
  GuiManager->FadeIn();
  for (const auto& piece : frame_) SetShown(piece, false);
  ButtonHealth.Hide();
  ButtonSword.Hide();
  for (GuiShopCombo& tile : ButtonCombo) tile.Hide();
  // False, so that closing the shop does not buy what the box still offers.
  BuyScreen.Hide(false);
  Karma.Hide();
}

void GuiShop::HideShopInfo(bool ok) {
  BuyScreen.Hide(ok);
  // A purchase changes more than its own tile: less money greys other prices, and a sword level
  // can unlock combos.
  if (ok) ShowStock();
}

}  // namespace fb
