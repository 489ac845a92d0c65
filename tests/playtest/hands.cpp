/*
 * Turns the playtest's wishes into touches fed to Input, and lets the run go on while a button is
 * awaited. Steer remembers whether the thumb is down, so that its touch begins, moves and ends in
 * order.
 */
#include "playtest/hands.h"

#include "characters/player/component_player.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/widgets/control.h"
#include "platform/widgets/presses.h"

namespace fb::playtest {
namespace {

constexpr int kThumb = 1, kFinger = 2;
/// Seconds: longer than any panel takes to open or close.
constexpr float kGlance = 0.6f;

}  // namespace

Ref<SceneObject> Hands::Reachable(std::string_view button) {
  for (const Ref<Control>& control : World::FindAll<Control>()) {
    if (control->Object().name == button && Presses::CanReach(control->Object())) return &control->Object();
  }
  return nullptr;
}

void Hands::TapAt(const Vec2& point) {
  Input::Feed(kFinger, TouchPhase::Began, point);
  Input::Feed(kFinger, TouchPhase::Ended, point);
}

bool Hands::TryTap(std::string_view button) {
  const Ref<SceneObject> object = Reachable(button);
  if (object) TapAt(Presses::ScreenRect(*object).Center());
  return static_cast<bool>(object);
}

void Hands::Steer(const Vec3& direction) {
  const bool wasDown = std::exchange(thumbDown_, direction != kZero);
  // Letting go returns before the camera and the player are asked for, so Press can do it in menus
  // without a player. A thumb already up feeds nothing.
  if (!thumbDown_) return wasDown ? Input::Feed(kThumb, TouchPhase::Ended, thumb_) : void();
  // The camera's yaw is taken out: a walk straight along the view puts the thumb one radius from
  // the centre along y.
  const Vec3 seen = FromYaw(-YawOf(Camera::Main()->Object().Rotation())) * direction;
  const auto& joystick = Player::Instance->Controls.Joystick;
  thumb_ = joystick.Center + Normalized(Vec2(seen.x, seen.z)) * joystick.Radius();
  Input::Feed(kThumb, wasDown ? TouchPhase::Moved : TouchPhase::Began, thumb_);
}

void Hands::Press(std::string_view button) {
  Steer(kZero);
  run_.NoteProgress(fmt::format("looking for the button {}", button));
  run_.WaitUntil([&] { return static_cast<bool>(Reachable(button)); });
  run_.Wait(kGlance / 2);
  run_.Shoot(fmt::format("before_{}", button));
  // Looked up afresh, since the button may have moved or been covered during the pause.
  run_.WaitUntil([&] { return TryTap(button); });
  run_.Wait(kGlance);
}

// Unlike Press this does not wait for its target, which must be in the scene already.
void Hands::PressInWorld(std::string_view object) {
  run_.NoteProgress(fmt::format("tapping {}", object));
  run_.Shoot(fmt::format("before_{}", object));
  TapAt(Vec2(Camera::Main()->WorldToScreen(World::Find(object)->Position())));
  run_.Wait(kGlance);
}

}  // namespace fb::playtest
