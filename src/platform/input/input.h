#pragma once

#include <span>

#include "platform/math/math.h"

namespace fb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Places are screen pixels from the lower left corner.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};
};

enum class Key { None, A, R, X, One, Two, Three, Space, Escape, Return, Left, Right, Up, Down, Count };

/// What the player is doing in this frame. The mouse is a finger, and the first finger is the mouse.
namespace Input {

/// The finger that the arrow keys hold. It is not the mouse and presses no widget.
inline constexpr int kArrowFinger = 1000;

std::span<const Touch> Touches();
Vec2 MousePosition();
bool IsMouseHeld();
bool WasMousePressed();
bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

/// The arrow keys hold a finger this far from this place; a radius of 0 gives them nothing to hold.
void SetJoystick(const Vec2& center, float radius);

// What the window, or a test, reports. It shows from the next frame on, and a tap within one frame is
// spread over two.
void Feed(int fingerId, TouchPhase phase, const Vec2& position);
void FeedKey(Key key, bool down);

// The engine's side.
void Reset();
void BeginFrame();

}  // namespace Input

}  // namespace fb
