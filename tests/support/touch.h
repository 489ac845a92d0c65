#pragma once

#include "platform/input/input.h"
#include "platform/widgets/presses.h"
#include "support/engine_test.h"

namespace fb::test {

/// An engine test that acts as a player does. Every action runs the frames that it takes.
class TouchTest : public EngineTest {
 protected:
  /// The middle of a widget, in screen pixels.
  static Vec2 MiddleOf(std::string_view widget) { return Presses::ScreenRect(Find(widget)).Center(); }

  void FingerDown(const Vec2& point, int finger = 0) { Report(finger, TouchPhase::Began, point); }
  void MoveFinger(const Vec2& point, int finger = 0) { Report(finger, TouchPhase::Moved, point); }
  void FingerUp(const Vec2& point, int finger = 0) { Report(finger, TouchPhase::Ended, point); }

  void TapAt(const Vec2& point, int finger = 0) {
    FingerDown(point, finger);
    FingerUp(point, finger);
  }
  /// Whatever lies on top of the widget gets the tap.
  void Tap(std::string_view widget, int finger = 0) { TapAt(MiddleOf(widget), finger); }

  void TapKey(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    RunFrames();
  }

 private:
  void Report(int finger, TouchPhase phase, const Vec2& point) {
    Input::Feed(finger, phase, point);
    RunFrames();
  }
};

}  // namespace fb::test
