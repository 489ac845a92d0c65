/*
 * Collects reports of fingers and keys and turns them into one picture per frame. Feed only queues
 * touches; BeginFrame ages those of the last frame, moves the arrow-key finger and then applies
 * the queue until a report has to wait.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

namespace fb {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct State {
  std::vector<Touch> touches, queue;
  // `held` changes as soon as a key is fed, while `pressedSince` gathers presses until BeginFrame
  // moves them to `pressed`.
  Keys held, pressed, pressedSince;
  Vec2 mouse{}, joystickCenter{};
  float joystickRadius = 0;
} state;

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

Touch* Find(int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

const Touch* MouseTouch() {
  const auto found = std::ranges::find_if(
      state.touches, [](const Touch& touch) { return touch.fingerId != Input::kArrowFinger; });
  return found == state.touches.end() ? nullptr : &*found;
}

/// False when the report has to wait for the next frame.
bool Apply(const Touch& report) {
  Touch* touch = Find(report.fingerId);
  if (!touch) {
    // Any other report from an unknown finger is dropped, but counts as applied so that it does
    // not block the queue.
    if (report.phase == TouchPhase::Began) state.touches.push_back(report);
    return true;
  }
  // A beginning or an end must be seen for a whole frame. A Began and an Ended fed together show
  // as Began in one frame and Ended in the next.
  if (touch->IsOver() || touch->phase == TouchPhase::Began) return false;
  // Several moves in one frame add up: from 10 to 13 to 18 gives a delta of 8.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  touch->phase = report.IsOver() ? report.phase : TouchPhase::Moved;
  return true;
}

void HoldJoystickByKeys() {
  const auto axis = [](Key less, Key more) {
    return static_cast<float>(Input::IsKeyHeld(more) - Input::IsKeyHeld(less));
  };
  // Opposite keys cancel out. Normalizing gives a diagonal the same reach as a straight push: (1,
  // 1) becomes about (0.71, 0.71) before scaling.
  const Vec2 push =
      Normalized(Vec2(axis(Key::Left, Key::Right), axis(Key::Down, Key::Up))) * state.joystickRadius;
  const TouchPhase phase = push == Vec2(0)             ? TouchPhase::Ended
                           : Find(Input::kArrowFinger) ? TouchPhase::Moved
                                                       : TouchPhase::Began;
  Apply({Input::kArrowFinger, phase, state.joystickCenter + push});
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.touches; }
Vec2 Input::MousePosition() { return state.mouse; }
bool Input::IsMouseHeld() { return MouseTouch() && !MouseTouch()->IsOver(); }
bool Input::WasMousePressed() { return MouseTouch() && MouseTouch()->phase == TouchPhase::Began; }
// A key that went down and up between two frames is no longer held, yet counts as held in the
// frame that shows its press.
bool Input::IsKeyHeld(Key key) { return state.held[Index(key)] || WasKeyPressed(key); }
bool Input::WasKeyPressed(Key key) { return state.pressed[Index(key)]; }

void Input::SetJoystick(const Vec2& center, float radius) {
  state.joystickCenter = center;
  state.joystickRadius = radius;
}

void Input::Feed(int fingerId, TouchPhase phase, const Vec2& position) {
  state.queue.push_back({fingerId, phase, position});
}

void Input::FeedKey(Key key, bool down) {
  if (key == Key::None) return;
  if (down && !state.held[Index(key)]) state.pressedSince.set(Index(key));
  state.held[Index(key)] = down;
}

void Input::Reset() {
  state = {};
  state.touches.reserve(16);
  state.queue.reserve(64);
}

void Input::BeginFrame() {
  // Must come before the joystick, which reads this frame's presses through IsKeyHeld.
  state.pressed = std::exchange(state.pressedSince, {});
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  HoldJoystickByKeys();
  // Stops at the first report that has to wait. Those behind it wait too, even for other fingers,
  // which keeps the order of events.
  state.queue.erase(state.queue.begin(), std::ranges::find_if_not(state.queue, Apply));
  if (MouseTouch()) state.mouse = MouseTouch()->position;
}

}  // namespace fb
