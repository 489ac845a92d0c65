/*
 * Feeds touches through the input component to a receiver and checks that a stroke arrives whole
 * and that cancelled ones free their places.
 */
#include "ui/controls/input_component.h"

#include "support/touch.h"

namespace fb::test {
namespace {

class Strokes : public TouchTest, public InputInterface {
 protected:
  // Keeps a copy, which can still be read once the component has dropped the touch.
  void ReceiveInput(const TouchEvent& event) override { latest = event; }

  TouchEvent latest;
};

TEST_F(Strokes, AreFollowedToTheirEndAndCancelledOnesDoNotUseUpThePlaces) {
  LoadObjects("Touches: {InputComponent: }");
  InputComponent::Instance->AddReceiver(*this);
  for (int finger = 1; finger <= 5; ++finger) {
    FingerDown({1, 1}, finger);
    Input::Feed(finger, TouchPhase::Canceled, {1, 1});
    RunFrames();
  }
  FingerDown({10, 10});
  MoveFinger({20, 10});
  FingerUp({30, 10});
  // The last event carries every point of the stroke, in order.
  EXPECT_EQ(latest.Positions, (std::vector<Vec2>{{10, 10}, {20, 10}, {30, 10}}));
  EXPECT_EQ(latest.CurrentPhase, TouchPhase::Ended);
  EXPECT_TRUE(InputComponent::Instance->TouchEvents.empty());
}

}  // namespace
}  // namespace fb::test
