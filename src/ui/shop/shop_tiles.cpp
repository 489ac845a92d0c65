/*
 * Builds and refreshes the shop's tiles and the box that sells from them. Each Build adds the
 * sprites once, choosing parts by the kind of run, and each Show reads the Game afresh, so calling
 * it again after a purchase brings prices and locks up to date. The box remembers the index it was
 * shown with, and its Hide buys for that index when asked to. Tiles never change the Game
 * themselves.
 */
#include "ui/shop/shop_tiles.h"

#include "characters/player/component_player.h"
#include "game/game.h"
#include "ui/overlay/gui_manager.h"
#include "ui/overlay/sprite_changes.h"
#include "ui/shop/shop_layout.h"

namespace fb {
namespace {

namespace Tiles = GuiShopComboButtons;

bool IsArena() { return Game::Instance->GameType == E_GameType::Survival; }

/// Null when the player has no such combo.
const ComponentPlayer::Combo* ComboData(int index) {
  // The pointer leads into the player's own list, so it is fetched anew for each use and not kept.
  const auto& combos = Player::Instance->PlayerComboAttacks;
  return index < std::ssize(combos) ? &combos[index] : nullptr;
}

const AtlasCell& CellOf(E_AttackType attack) {
  return attack == E_AttackType::X ? GuiShopIconX : GuiShopIconY;
}

// The current level is the index of the price for the next one. The callers turn away maxed levels
// first, as an index past the table would throw.
template <class Prices, class Level>
int PriceAfter(Level level, const Prices& prices) {
  return static_cast<int>(prices.at(static_cast<std::size_t>(level)));
}

}  // namespace

void GuiShopTile::Hide() {
  SetShown({SpriteB, SpriteC, SpriteL}, false);
  Level.Hide();
  Money.Hide();
  for (const auto& step : ProgressSprites) SetShown(step, false);
}

// The place given is that of the thousands, while the numbers are set up from the ones, three
// digits further right. For health that is .388 + 3 * .024 = .46.
void GuiShopTile::AddPrice(SpriteUI& overlay, const GuiElementData& thousands) {
  Money = {overlay, thousands.Pixels().Along(3), GuiShopNumbers, 4};
}

void GuiShopTile::ShowPrice(int price, bool affordable) {
  // 9999 is the most that the four digits of AddPrice can show.
  Money.Show(price, 9999);
  Money.SetColor(affordable ? kWhite : GuiManager::DisabledColor);
}

void GuiShopHealth::Build(SpriteUI& overlay) {
  SpriteB = &Tiles::Tile(Tiles::Money).AddTo(overlay);
  SpriteC = &Tiles::Caption(Tiles::Money).AddTo(overlay);
  if (!IsArena()) AddPrice(overlay, GuiHealthNumbers);
  Level = {overlay, GuiHealthLevel.Pixels(), GuiShopNumbers, 1};
}

void GuiShopHealth::Show() {
  const Game& game = *Game::Instance;
  SetShown({SpriteB, SpriteC}, true);
  Level.Show(static_cast<int>(game.HealthLevel), 5);
  // The price of the last purchase may still be on the screen, so it has to be hidden and not just
  // left alone.
  if (game.HealthLevelMaxed()) return Money.Hide();
  ShowPrice(PriceAfter(game.HealthLevel, Game::PriceHealth), game.CouldBuyHealthLevel());
}

void GuiShopSword::Build(SpriteUI& overlay) {
  SpriteB = &Tiles::Tile(Tiles::SwordLv).AddTo(overlay);
  // In the arena a lock takes the place of the caption and the price.
  if (IsArena()) {
    SpriteL = &Tiles::kSwordLock.AddTo(overlay);
  } else {
    SpriteC = &Tiles::Caption(Tiles::SwordLv).AddTo(overlay);
    AddPrice(overlay, GuiSwordNumbers);
  }
}

void GuiShopSword::Show() {
  const Game& game = *Game::Instance;
  SetShown({SpriteB, SpriteC, SpriteL}, true);
  if (game.SwordLevelMaxed()) return Money.Hide();
  ShowPrice(PriceAfter(game.SwordLevel, Game::PriceSword), game.CouldBuySwordLevel());
}

void GuiShopCombo::Build(SpriteUI& overlay, int index) {
  ComboIndex = index;
  SpriteB = &Tiles::Tile(Tiles::Combo1 + index).AddTo(overlay);
  SpriteC = &Tiles::Caption(Tiles::Combo1 + index).AddTo(overlay);
  SpriteL = &Tiles::Lock(index).AddTo(overlay);
  if (Game::Instance->GameType == E_GameType::SinglePlayer) AddPrice(overlay, GuiComboNumbers(index));
  // Without a combo there are no steps, but the tile and its lock exist by now, so Show can still
  // present it as locked.
  if (!ComboData(index)) return;
  UiRect place = Tiles::FirstStep(index).Pixels();
  for (const auto& step : ComboData(index)->ComboSteps) {
    // The sprites follow the order of ComboSteps, and ShowSteps pairs the two by index. A second
    // Build would append a second set.
    ProgressSprites.push_back(
        &overlay.AddElement(place.Corner(), place.Size(), GuiDepth::kHud, CellOf(step.AttackType)));
    place = place.Along(1);
  }
}

void GuiShopCombo::Show() {
  const Game& game = *Game::Instance;
  // The check for missing data has to stand first, since the right side reads through the pointer.
  const bool locked = !ComboData(ComboIndex) || game.SwordLevel < ComboData(ComboIndex)->SwordLevel;
  SetShown(SpriteB, true);
  SetShown(SpriteL, locked);
  // A locked tile shows nothing but its back and the lock. The other parts are not hidden here;
  // that is left to Hide.
  if (locked) return;
  SetShown(SpriteC, true);
  ShowSteps();
  if (game.ComboLevelMaxed(ComboIndex)) return Money.Hide();
  ShowPrice(PriceAfter(game.ComboLevel[ComboIndex], Game::PriceCombo), game.CouldBuyComboLevel(ComboIndex));
}

void GuiShopCombo::ShowSteps() {
  for (std::size_t i = 0; i < ProgressSprites.size(); ++i) {
    const auto& step = ComboData(ComboIndex)->ComboSteps[i];
    // A step stays locked until the combo's level reaches its own. With a step at a higher level
    // the lock is drawn in place of the button, and a purchase swaps the cell back.
    const bool locked = Game::Instance->ComboLevel[ComboIndex] < step.ComboLevel;
    SetCell(*ProgressSprites[i], locked ? GuiShopIconLock : CellOf(step.AttackType));
    SetShown(ProgressSprites[i], true);
  }
}

void GuiShopInfo::Build(SpriteUI& overlay) {
  SpriteS = &GuiShopBuyInfo::kShade.AddTo(overlay);
  SpriteB = &GuiShopBuyInfo::kBox.AddTo(overlay);
  SpriteC = &GuiShopBuyInfo::kCaption.AddTo(overlay);
  SpriteI = &GuiShopBuyInfo::Information(0).AddTo(overlay);
  SpriteBuy = &GuiShopBuyInfo::kBuy.AddTo(overlay);
}

// Has to come before Hide(true), which buys for the index stored here.
void GuiShopInfo::Show(bool showBuy, int index) {
  SetCell(*SpriteC, Tiles::Caption(index).Uv);
  SetCell(*SpriteI, GuiShopBuyInfo::Information(index).Uv);
  ButtonIndex = index;
  SetShown({SpriteS, SpriteB, SpriteC, SpriteI}, true);
  SetShown(SpriteBuy, showBuy);
}

void GuiShopInfo::Hide(bool buy) {
  if (buy) Buy();
  SetShown({SpriteS, SpriteB, SpriteC, SpriteI, SpriteBuy}, false);
}

void GuiShopInfo::Buy() const {
  Game& game = *Game::Instance;
  // Health and sword give -2 and -1, which the check for combo >= 0 keeps out; index 5 gives combo
  // 3. Each purchase is tested again here, so one that cannot be made changes nothing.
  const int combo = ButtonIndex - Tiles::Combo1;
  if (ButtonIndex == Tiles::Money && game.CouldBuyHealthLevel()) game.BuyHealthLevel();
  if (ButtonIndex == Tiles::SwordLv && game.CouldBuySwordLevel()) game.BuySwordLevel();
  if (combo >= 0 && game.CouldBuyComboLevel(combo)) game.BuyComboLevel(combo);
}

}  // namespace fb
