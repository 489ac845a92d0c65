#pragma once

#include "ui/sprites/sprite_ui.h"

namespace fb {

class GuiManager;
struct Touch;

/// The pause menu made of sprites, with a screen on which the joystick can be dragged to another place.
class IngameMenu {
 public:
  enum class E_State { IngameMenu, Controls };
  enum class E_PressedButton { Resume, Achievements, Quit };

  /// Ends with Hide, and so starts the scene's time and its fade.
  void SetUp(fb::GuiManager& manager);
  void Show();
  void Hide(bool resume);
  void Reset() {}
  /// To be called once a frame while it is open.
  void HandleTouches();
  void OnTouchUp(SpriteGameUI&, Vec2 /*position*/, const Touch&) {}

  void ShowControls();
  void HideControls(bool save);
  void ResetControls();
  void Resume();
  void Quit();

  bool IsOn = false;
  E_State State = E_State::IngameMenu;
  bool ButtonSelected = false;
  bool JoystickSelected = false;
  Ref<SpriteGameUI> SpriteResume;
  Ref<SpriteGameUI> SpriteControls;
  Ref<SpriteGameUI> SpriteQuit;
  Ref<SpriteGameUI> SpriteControlsOk;
  Ref<SpriteGameUI> SpriteControlsCancel;
  Ref<SpriteGameUI> SpriteControlsReset;
  Ref<SpriteGameUI> SpriteControlsBackground;

 private:
  Sequence Open();
  Sequence LeaveForMainMenu();
  void SetEntriesShown(bool shown);
  void SetStripShown(bool shown);
  void PressEntry(Vec2 point);
  void PressOnControls(Vec2 point);
  void Drag(Vec2 delta);
  /// Plays the click for a hit.
  bool Clicks(bool hit);

  Ref<fb::GuiManager> GuiManager;
};

}  // namespace fb
