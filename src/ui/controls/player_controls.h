#pragma once

#include "platform/math/math.h"

namespace fb {

struct Touch;

/// Turns the fingers on the screen into the state of the joystick.
class PlayerControls {
 public:
  enum class E_ButtonStatus { UpFirst, Up, DownFirst, Down, Cancel };
  enum class E_ButtonsName {
    None = -1,
    AttackX,
    AttackO,
    Roll,
    Use,
    Shop,
    InGameMenu,
    ShopOk,
    ShopCancel,
    ShopHealth,
    ShopSword,
    ShopCombo1,
    ShopCombo2,
    ShopCombo3,
    ShopCombo4,
    ShopCombo5,
    ShopCombo6,
    ShopInfoBuy,
    ShopInfoBack,
    Max
  };

  static constexpr int kNoFinger = -1;

  struct JoystickControl {
    /// Both in pixels.
    static float Radius();
    static float DeadZone();
    /// The arrow keys follow it there.
    void SetCenter(Vec2 center);

    int FingerID = kNoFinger;
    bool On = true;
    /// On the ground, as the camera sees it: a unit vector, or zero.
    Vec3 Direction{};
    /// 0 to 1.
    float Force = 0;
    Vec2 Center{};
  };

  /// A round or rectangular part of the screen.
  struct Button {
    explicit Button(Vec2 center) : useRadius(true), Center(center) {}
    Button(float left, float bottom, float width, float height)
        : Left(left), Bottom(bottom), Width(width), Height(height) {}

    /// Edges excluded.
    bool Contains(Vec2 point) const;
    bool IsInsideButton(const Touch& touch) const;
    bool IsInsideButtonMouse() const;

    int FingerId = kNoFinger;
    E_ButtonStatus Status = E_ButtonStatus::Up;
    bool On = true;
    float PressTime = -1;
    bool useRadius = false;
    Vec2 Center{};
    float Left = 0;
    float Bottom = 0;
    float Width = 0;
    float Height = 0;
  };

  void Start();
  /// Once a frame.
  void Update();
  /// Lets go of the joystick.
  void Reset();
  void DisableInput();
  void EnableInput() { Joystick.On = true; }
  void SwitchToUseMode() { EnableInput(); }
  void SwitchToCombatMode() { EnableInput(); }
  void SwitchToShopMode() { DisableInput(); }
  void SwitchToShopBuyMode(bool /*buy*/) { Joystick.On = false; }
  /// After the joystick has been moved to another place.
  void UpdateControlsPosition();
  bool FingerIdInUse(const Touch& touch) const;

  void MouseBegin();
  void MouseUpdate();
  void MouseEnd();

  JoystickControl Joystick;

 private:
  void TouchBegin(const Touch& touch);
  void TouchUpdate(const Touch& touch);
  void TouchEnd(const Touch& touch);
  void Steer(Vec2 offset);
  void FreeJoystick();
};

}  // namespace fb
