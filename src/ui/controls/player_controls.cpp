/*
 * Turns touches, or the mouse posing as a touch, into the joystick's direction and force. `Update`
 * sorts touches by phase into `TouchBegin`, `TouchUpdate` and `TouchEnd`; one finger at a time
 * owns the joystick through `Joystick.FingerID`, and `Steer` computes the result from its offset.
 * `GuiManager` is told of each step so that the drawn joystick follows.
 */
#include "ui/controls/player_controls.h"

#include <algorithm>

#include "game/game.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "ui/overlay/gui_joystick.h"
#include "ui/overlay/gui_manager.h"

namespace fb {
namespace {

/// In radii: how near a finger has to come to take the joystick.
constexpr float kCapture = 1.5f;

// The mouse calls share one finger number, so `MouseUpdate` and `MouseEnd` recognise the hold that
// `MouseBegin` took.
Touch MouseAsTouch() { return {.fingerId = 1, .position = Input::MousePosition()}; }

}  // namespace

// On a screen 1920 pixels wide the radius is 144 and the dead zone 19.2.
float PlayerControls::JoystickControl::Radius() { return 0.075f * Screen::Width(); }
float PlayerControls::JoystickControl::DeadZone() { return 0.01f * Screen::Width(); }

void PlayerControls::JoystickControl::SetCenter(Vec2 center) {
  Center = center;
  Input::SetJoystick(center, Radius());
}

bool PlayerControls::Button::Contains(Vec2 point) const {
  if (useRadius) return Length(point - Center) < 0.07f * Screen::Width();
  return point.x > Left && point.x < Left + Width && point.y > Bottom && point.y < Bottom + Height;
}

bool PlayerControls::Button::IsInsideButton(const Touch& touch) const { return Contains(touch.position); }
bool PlayerControls::Button::IsInsideButtonMouse() const { return Contains(Input::MousePosition()); }

void PlayerControls::Start() {
  Joystick = {};
  // Must follow the reset above, which also clears the centre.
  UpdateControlsPosition();
}

void PlayerControls::UpdateControlsPosition() {
  Joystick.SetCenter(Game::Instance->JoystickPositon() + GuiJoystick.Center() - GuiJoystick.Corner());
}

void PlayerControls::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      TouchBegin(touch);
    } else {
      touch.IsOver() ? TouchEnd(touch) : TouchUpdate(touch);
    }
  }
}

void PlayerControls::Reset() {
  FreeJoystick();
  // The manager may not exist yet or any more, so it is checked here.
  if (GuiManager::Instance) GuiManager::Instance->ResetControls();
}

void PlayerControls::DisableInput() {
  Reset();
  Joystick.On = false;
}

bool PlayerControls::FingerIdInUse(const Touch& touch) const { return Joystick.FingerID == touch.fingerId; }

void PlayerControls::MouseBegin() { TouchBegin(MouseAsTouch()); }
void PlayerControls::MouseUpdate() { TouchUpdate(MouseAsTouch()); }
void PlayerControls::MouseEnd() { TouchEnd(MouseAsTouch()); }

void PlayerControls::TouchBegin(const Touch& touch) {
  const Vec2 offset = touch.position - Joystick.Center;
  // A finger is refused when the joystick is off, already held, or too far away. At a radius of
  // 144 pixels the finger has to come within 216.
  if (!Joystick.On || Joystick.FingerID != kNoFinger || Length(offset) >= kCapture * Joystick.Radius())
    return;
  Joystick.FingerID = touch.fingerId;
  GuiManager::Instance->JoystickDown();
  Steer(offset);
}

void PlayerControls::TouchUpdate(const Touch& touch) {
  // A finger that went down elsewhere can still take a free joystick by sliding onto it;
  // `TouchBegin` refuses it if another finger holds it.
  if (!FingerIdInUse(touch)) return TouchBegin(touch);
  if (Joystick.On) Steer(touch.position - Joystick.Center);
}

void PlayerControls::TouchEnd(const Touch& touch) {
  if (!FingerIdInUse(touch)) return;
  if (Joystick.On) FreeJoystick();
  GuiManager::Instance->JoystickUp();
}

void PlayerControls::Steer(Vec2 offset) {
  const float reach = Length(offset), radius = Joystick.Radius(), deadZone = Joystick.DeadZone();
  // Only the camera's yaw is used, so its tilt doesn't bend the direction off the ground.
  const Quat view = FromYaw(YawOf(Camera::Main()->Object().Rotation()));
  Joystick.Direction = reach > deadZone ? view * Normalized(Vec3(offset.x, 0, offset.y)) : kZero;
  // Force counts from the edge of the dead zone, so it grows from 0 without a jump. With radius
  // 144 and dead zone 19.2, a reach of 81.6 gives 62.4 / 124.8 = 0.5, and anything past the radius
  // gives 1.
  Joystick.Force = Clamp01((reach - deadZone) / (radius - deadZone));
  GuiManager::Instance->JoystickUpdate(Normalized(offset) * std::min(reach, radius));
}

void PlayerControls::FreeJoystick() {
  Joystick.FingerID = kNoFinger;
  Joystick.Direction = kZero;
  Joystick.Force = 0;
}

}  // namespace fb
