#pragma once

#include <vector>

#include "game/types.h"
#include "ui/overlay/gui_numbers.h"

namespace fb {

/// What every tile of the shop has. A part that the kind of run leaves out stays empty.
class GuiShopTile {
 public:
  void Hide();
  void Reset() { Hide(); }

  /// The tile, its caption and its lock.
  Ref<SpriteGameUI> SpriteB;
  Ref<SpriteGameUI> SpriteC;
  Ref<SpriteGameUI> SpriteL;
  GuiNumbers Level;
  GuiNumbers Money;
  /// One for each step of a combo.
  std::vector<Ref<SpriteGameUI>> ProgressSprites;

 protected:
  void AddPrice(SpriteUI& overlay, const GuiElementData& thousands);
  /// Greyed when it cannot be paid.
  void ShowPrice(int price, bool affordable);
};

class GuiShopHealth : public GuiShopTile {
 public:
  void Build(SpriteUI& overlay);
  void Show();
};

class GuiShopSword : public GuiShopTile {
 public:
  void Build(SpriteUI& overlay);
  void Show();
};

class GuiShopCombo : public GuiShopTile {
 public:
  void Build(SpriteUI& overlay, int index);
  /// A tile for which the player has no combo stays locked.
  void Show();

  int ComboIndex = 0;

 private:
  void ShowSteps();
};

/// The box that describes a tile and sells its next level.
class GuiShopInfo {
 public:
  void Build(SpriteUI& overlay);
  void Show(bool showBuy, int index);
  /// Buys nothing that the money does not cover.
  void Hide(bool buy);

  /// The shade over the screen, the box, its caption and its text.
  Ref<SpriteGameUI> SpriteS;
  Ref<SpriteGameUI> SpriteB;
  Ref<SpriteGameUI> SpriteC;
  Ref<SpriteGameUI> SpriteI;
  Ref<SpriteGameUI> SpriteBuy;
  int ButtonIndex = 0;

 private:
  void Buy() const;
};

}  // namespace fb
