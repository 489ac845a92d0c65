/*
 * Feeds raw touches and keys to Input and checks, once frames have run, which touches and mouse
 * state come out.
 */
#include "support/touch.h"

namespace fb {
namespace {

using InputTest = test::TouchTest;

TEST_F(InputTest, TapWithinOneFrameIsSpreadOverTwo) {
  Input::Feed(3, TouchPhase::Began, {10, 20});
  Input::Feed(3, TouchPhase::Ended, {14, 20});
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(Input::WasMousePressed());
  RunFrames();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  // The delta is the movement since the frame before: 14 - 10 = 4 across. One frame later the list
  // is empty, but the mouse stays where the finger last was.
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(4, 0));
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::MousePosition(), Vec2(14, 20));
}

TEST_F(InputTest, ArrowKeysHoldAFingerOnTheJoystickThatIsNotTheMouse) {
  Input::SetJoystick({180, 178}, 96);
  Input::FeedKey(Key::Up, true);
  RunFrames(2);
  ASSERT_EQ(Input::Touches().size(), 1u);
  // The finger rests a full radius above the centre: 178 + 96 = 274.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(180, 274));
  EXPECT_FALSE(Input::IsMouseHeld());
  Input::FeedKey(Key::Up, false);
  RunFrames();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace fb
