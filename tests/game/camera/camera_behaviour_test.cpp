/*
 * Follows the camera rig through its three jobs on a small level: trailing the hero at an offset,
 * blending into a slow motion and back, and leaving time alone while the game is paused. Every
 * test starts the "story" level before it touches the rig, since Rig() dereferences the instance.
 */
#include "game/camera/camera_behaviour.h"

#include "game/camera/camera_offset_behaviour.h"
#include "game/small_level_test.h"
#include "platform/render/camera.h"
#include "ui/play/ui_pause.h"

namespace fb {
namespace {

class CameraTest : public test::SmallLevelTest {
 protected:
  static CameraBehaviour& Rig() { return *CameraBehaviour::Instance; }
  // The camera is expected at nine tenths of an offset, not at its end: {5, 4, 0} puts it at {4.5,
  // 3.6, 0} from the hero.
  static float MissOf(const Vec3& offset) {
    return Distance(Rig().Object().Position(), Hero().Position() + offset * 0.9f);
  }
};

TEST_F(CameraTest, StartsBehindTheSpawnAndKeepsTheOffsetOfTheLastTrigger) {
  StartLevel("story", R"(
First: {children: {Start: {turn: 90}}}
View: {at: [-15, 0, 0], BoxCollider: {size: 2, trigger: true}, TriggerCamera: {CameraOffset: Side}, children: {Side: {at: [5, 4, 0]}}}
Beyond: {at: [-15, 0, -8]})");
  EXPECT_LT(MissOf(FromYaw(90) * Rig().Offset->DefaultOffset), 0.1f);
  PutHeroAt("View");
  PutHeroAt("Beyond");
  RunSeconds(3);
  EXPECT_LT(MissOf({5, 4, 0}), 0.1f);
  EXPECT_NEAR(Camera::Main()->WorldToScreen(Hero().Position()).x, Screen::Width() / 2.0f, 2);
}

TEST_F(CameraTest, ACriticalHitsSlowMotionComesAndGoes) {
  StartLevel("story");
  Rig().InterpolateTimeScale(0.25f, 0.5f);
  Rig().InterpolateFov(25, 0.5f);
  // The way back begins after 0.7 s, longer than both 0.5 s blends, so the full slow motion is
  // reached first.
  Rig().CallLater("InterpolateScaleFovBack", 0.7f);
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0.25f; }));
  EXPECT_EQ(Camera::Main()->fieldOfView, 25);
  EXPECT_TRUE(Hero().IsInvulnerable());
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }));
  EXPECT_EQ(Camera::Main()->fieldOfView, Rig().BaseFov);
  EXPECT_FALSE(Hero().IsInvulnerable());
}

TEST_F(CameraTest, ThePausePanelHoldsTimeStillEvenAsASlowMotionEnds) {
  StartLevel("story");
  Rig().InterpolateTimeScale(0.25f, 0.5f);
  RunSeconds(2);
  UIPause::Instance()->PauseGame();
  Rig().InterpolateScaleFovBack();
  const float pausedAt = Time::SinceLevelLoad();
  RunSeconds(1);
  EXPECT_EQ(Time::SinceLevelLoad(), pausedAt);
  UIPause::Instance()->Resume();
  RunSeconds(2);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace fb
