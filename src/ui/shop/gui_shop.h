#pragma once

#include <array>
#include <vector>

#include "game/game.h"
#include "ui/shop/shop_tiles.h"

namespace fb {

class GuiManager;

/// The shop made of sprites, which sells health, sword and combo levels for the money of the run. It builds
/// its sprites when it is first opened.
class GuiShop {
 public:
  void SetUp(fb::GuiManager& manager);
  void Show();
  /// Without `ok` the money and the levels go back to what they were at the opening.
  void Hide(bool ok);
  /// Only takes the sprites away.
  void Hide();
  void Reset() { Hide(); }
  void HideShopInfo(bool ok);

  /// The money. The arena has none.
  GuiNumbers Karma;
  GuiShopHealth ButtonHealth;
  GuiShopSword ButtonSword;
  GuiShopInfo BuyScreen;
  std::array<GuiShopCombo, Game::kComboCount> ButtonCombo;
  bool Initialized = false;

 private:
  void Build(SpriteUI& overlay);
  void BuildFrame(SpriteUI& overlay);
  Sequence Open();
  void ShowStock();
  void Remember();
  void Restore() const;

  Ref<fb::GuiManager> GuiManager;
  std::vector<Ref<SpriteGameUI>> frame_;
  int SaveExperience = 0;
  E_SwordLevel SaveSwordLevel = E_SwordLevel::One;
  E_HealthLevel SaveHealthlevel = E_HealthLevel::One;
  std::array<E_ComboLevel, Game::kComboCount> SaveComboLevels{};
};

}  // namespace fb
