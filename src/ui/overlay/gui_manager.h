#pragma once

#include <span>

#include "game/types.h"
#include "ui/overlay/fading_overlay.h"
#include "ui/overlay/gui_controls.h"
#include "ui/overlay/gui_hud.h"
#include "ui/overlay/ingame_menu.h"
#include "ui/shop/gui_shop.h"

namespace fb {

/// The sprite overlay of a play scene, and the only way to it for the rest of the game.
class GuiManager : public FadingOverlay {
 public:
  enum class E_HudMessageType { E_NONE, E_DEATH, E_DOJO_START, E_AREA_CLEAR, E_GO, E_NEW_COMBO };
  enum class E_PressedButton { E_NONE, E_INGAME_MENU, E_COMBO, E_SHOP, E_RESUME, E_QUIT };

  struct MessageUI {
    Ref<SpriteGameUI> MessageSprite;
    E_HudMessageType CurrentMessage = E_HudMessageType::E_NONE;
  };

  static constexpr Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
  static inline Ref<GuiManager> Instance;

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenDestroyed() override;

  /// For a level that starts, or starts again.
  void Reset();
  /// Every kind of message shows the same sprite.
  void ShowMessage(E_HudMessageType message);
  /// The HUD goes off with the joystick, and stays off until the next Reset.
  void Hidecontroll();
  void Showcontroll() { GuiControls.Show(); }
  void PlayButtonSound();

  void SetMoney(int oldMoney, int newMoney) { GuiHud.SetMoney(oldMoney, newMoney); }
  void ShowBloodSplash() { GuiHud.ShowBloodSplash(); }
  static void ShowNumbers(GuiNumbers& row, int number, int max) { row.Show(number, max); }

  void SwitchToUseMode() { GuiControls.SwitchToUseMode(); }
  void SwitchToCombatMode() { GuiControls.SwitchToCombatMode(); }
  void JoystickDown() { GuiControls.JoystickDown(); }
  void JoystickUpdate(Vec2 offset) { GuiControls.JoystickUpdate(offset); }
  void JoystickUp() { GuiControls.JoystickUp(); }
  void ResetControls() { GuiControls.ResetControls(); }
  void ButtonDown(PlayerControls::E_ButtonsName button) { GuiControls.ButtonDown(button); }
  void ButtonUp(PlayerControls::E_ButtonsName button) { GuiControls.ButtonUp(button); }
  void ShowControlsForCustomize(bool show);
  void UpdateControlsForCustomize() { GuiControls.ShowForCustomize(); }

  void ShowIngameMenu();
  void HideIngameMenu();
  void ShowShop();
  void HideShop(bool saveResult);
  void ShowShopInfo(bool showBuy, int index) { GuiShop.BuyScreen.Show(showBuy, index); }
  void HideShopInfo(bool ok) { GuiShop.HideShopInfo(ok); }

  // The widgets of play show these things, so the overlay does not.
  void SetHealthPercent(float /*current*/, float /*max*/) {}
  void ShowComboProgress(std::span<const E_AttackType> /*progress*/) {}
  void ShowComboMessage(int /*comboIndex*/) {}
  void SetHitsCount(int /*hits*/) {}
  void ShowSaveProgress() {}
  void SetFPS(int /*fps*/) {}
  void ShowScoreTable() {}

  fb::GuiControls GuiControls;
  fb::GuiHud GuiHud;
  fb::GuiShop GuiShop;
  fb::IngameMenu IngameMenu;
  MessageUI Message;
};

}  // namespace fb
