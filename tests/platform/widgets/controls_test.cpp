/*
 * Checks how buttons, popups, toggles and sliders answer fingers and keys, and when something in
 * front keeps a press from them. The fixture loads one screen with all of these controls, and its
 * three buttons append their names to a string when clicked, so a test can compare both which
 * buttons were clicked and in what order.
 */
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "support/touch.h"

namespace fb {
namespace {

class ControlsTest : public test::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    LoadObjects(R"(
Screen:
  Canvas:
  Group:
  children:
    Left: {Widget: {anchor: Left, size: 100}, Button: {key: Escape}}
    Right: {Widget: {anchor: Right, size: 100}, Button: {onClick: Question Show}}
    Shade: {active: false, Image: {blocks: true}}
    Volume: {Widget: {anchor: Bottom, size: [400, 40]}, Image: , Slider: {fill: .}}
    Quality:
      Widget: {anchor: Top, size: [400, 80]}
      Layout:
      ToggleGroup:
      children:
        Low: {Widget: {size: 80}, Toggle: {isOn: true}}
        High: {Widget: {size: 80}, Toggle: {mark: Tick}, children: {Tick: {}}}
    Question:
      active: false
      Widget: {size: 300}
      Popup:
      children:
        Yes: {Widget: {anchor: Top, size: 100}, Button: {key: Escape}}
)");
    for (const char* name : {"Left", "Right", "Yes"}) {
      Button& button = Get<Button>(name);
      button.onClick.Listen(button, [this, name] { clicks += name; });
    }
  }

  std::string clicks;
};

TEST_F(ControlsTest, FingersHoldTheirOwnButtonsAndOneLiftedElsewhereDoesNotClick) {
  Button& left = Get<Button>("Left");
  int releases = 0;
  left.onRelease.Listen(left, [&] { ++releases; });
  FingerDown(MiddleOf("Left"), 0);
  Tap("Right", 1);
  EXPECT_TRUE(left.IsHeld());
  // The finger is lifted far from the button it holds: the button is released, but no click
  // follows.
  FingerUp({640, 300}, 0);
  EXPECT_EQ(clicks, "Right");
  EXPECT_EQ(releases, 1);
}

TEST_F(ControlsTest, CoveredOrLockedButtonTakesNeitherFingerNorKey) {
  bool& groupFree = Get<Group>("Screen").interactable;
  bool& buttonFree = Get<Button>("Left").interactable;
  // Obstacle 0 is a shade in front, 1 a locked group, 2 a locked button and 3 none. The free case
  // comes last because clicks gather over the rounds: the tap and the key then give "LeftLeft",
  // which also proves that earlier rounds added nothing.
  for (const int obstacle : {0, 1, 2, 3}) {
    Find("Shade").SetActive(obstacle == 0);
    groupFree = obstacle != 1;
    buttonFree = obstacle != 2;
    EXPECT_EQ(Presses::CanReach(Find("Left")), obstacle == 3);
    Tap("Left");
    TapKey(Key::Escape);
    EXPECT_EQ(clicks, obstacle == 3 ? "LeftLeft" : "") << obstacle;
  }
  EXPECT_FALSE(Presses::IsCovered({640, 360}));
}

TEST_F(ControlsTest, NothingIsPressedOnceAnotherSceneIsAskedFor) {
  Button& left = Get<Button>("Left");
  left.onClick.Listen(left, [] { Scenes::Load("test"); });
  // Both fingers go down in one frame and up in another. Left is fed first and asks for a scene,
  // so the lift on Right in the same frame must not click.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::Feed(0, phase, MiddleOf("Left"));
    Input::Feed(1, phase, MiddleOf("Right"));
    RunFrames();
  }
  EXPECT_EQ(clicks, "Left");
}

TEST_F(ControlsTest, PopupCoversTheScreenAndIsDeafWhileItHidesEvenInStoppedTime) {
  Time::SetScale(0);
  Popup& popup = Get<Popup>("Question");
  Tap("Right");
  RunSeconds(0.3f);
  // The open popup covers Left, and a tap outside the panel does not close it yet.
  Tap("Left");
  // Left and Yes share this key; Left is covered, so Yes takes it.
  TapKey(Key::Escape);
  popup.closeOnOverlayClick = true;
  // The middle of the panel is not the overlay, so the popup stays.
  Tap("Question");
  EXPECT_TRUE(popup.IsShown());
  // This tap lands on the overlay beside the panel and starts the hiding. Yes is tapped while the
  // popup is still on its way out and must not click a second time.
  Tap("Left");
  Tap("Yes");
  EXPECT_EQ(clicks, "RightYes");
  RunSeconds(0.3f);
  EXPECT_FALSE(Find("Question").IsActiveSelf());
}

struct PressCounter : Component {
  void WhenPressed() override { ++presses; }

  int presses = 0;
};

TEST_F(ControlsTest, ColliderIsPressedOnlyWhereNoWidgetCoversIt) {
  LoadObjects(R"(
Eye: {Camera: }
Lever: {at: [0, 0, 5], BoxCollider: {size: 1}}
Shade: {Canvas: , Button: {onPress: . SetActive false}}
)");
  const PressCounter& lever = Find("Lever").Add<PressCounter>();
  // The shade takes this tap and switches itself off, which leaves the way to the lever open for
  // the second one.
  TapAt({640, 360});
  EXPECT_EQ(lever.presses, 0);
  TapAt({640, 360});
  EXPECT_EQ(lever.presses, 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
  EXPECT_FALSE(Find("Tick").IsActive());
  Tap("High");
  // The second tap would switch High off, but a group keeps one toggle on.
  Tap("High");
  EXPECT_FALSE(Get<Toggle>("Low").IsOn());
  EXPECT_TRUE(Find("Tick").IsActive());
}

TEST_F(ControlsTest, SliderFollowsItsFingerAndStopsAtItsEnds) {
  // The slider is 400 wide and centred at the bottom, from x 440 to 840, so 540 is a quarter of
  // the way. The finger then leaves it sideways and upwards and is still followed, with the value
  // held at 1.
  FingerDown({540, 20});
  EXPECT_FLOAT_EQ(Get<Image>("Volume").fillAmount, 0.25f);
  MoveFinger({1200, 400});
  EXPECT_EQ(Get<Slider>("Volume").Value(), 1);
}

}  // namespace
}  // namespace fb
