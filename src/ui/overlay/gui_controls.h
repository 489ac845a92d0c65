#pragma once

#include <array>

#include "ui/controls/player_controls.h"
#include "ui/sprites/sprite_ui.h"

namespace fb {

class AudioClip;
class GuiManager;

/// Draws the joystick. Until it has been set up there is nothing to draw, and it ignores every call.
class GuiControls {
 public:
  /// Shown, in place.
  void SetUp(fb::GuiManager& manager);
  void Reset();

  /// It slides in from the left edge, and out again.
  void Show();
  void Hide();
  void FadeIn();
  void FadeOut();
  void ShowForCustomize();
  void HideAfterCustomize();

  void SwitchToUseMode();
  void SwitchToCombatMode() { SwitchToUseMode(); }
  void SwitchToIngameMenu();

  /// While the base is off the screen, its hat and ring stay away too.
  void JoystickDown();
  /// Pixels from the middle.
  void JoystickUpdate(Vec2 offset);
  void JoystickUp();
  void ResetControls() { JoystickUp(); }
  void ButtonDown(PlayerControls::E_ButtonsName) {}
  void ButtonUp(PlayerControls::E_ButtonsName) {}

  bool On = false;
  std::array<Asset<AudioClip>, 1> ButtonSounds;
  Ref<SpriteGameUI> SpriteBase;
  Ref<SpriteGameUI> SpriteHat;
  Ref<SpriteGameUI> SpriteRing;
  Ref<SpriteGameUI> SpritePause;

 private:
  void Place(const Ref<SpriteGameUI>& sprite, Vec2 corner);
  void PlaceAtHome();
  void PlaceOffScreen();
  void SlideTo(Vec2 hat, Vec2 base);

  Ref<SpriteUI> DefaultSpriteUI;
  Ref<fb::GuiManager> GuiManager;
};

}  // namespace fb
