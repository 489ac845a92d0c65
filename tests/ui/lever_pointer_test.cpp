#include <fmt/core.h>

#include <span>

#include "characters/interactive/scripted_lever.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

/// A pointer seen from a camera that passes it by this much of the screen at most: a tenth of a skill button.
constexpr float kMostShare = 0.01f;
/// Sum of the red, green and blue steps, 0 to 255 each, by which a pixel counts as changed.
constexpr int kChanged = 24;

/// A way past a pointer: set up where the way begins, then walked with the joystick held.
struct PointedWay {
  const char* level;
  int zone;
  /// A fight won first, or none.
  const char* fight;
  /// The pointer, and what opens the way past it (a lever it marks, or nothing).
  const char* pointer;
  const char* lever;
  /// Where the walk begins, when not where the lever leaves the player, and where it heads.
  const char* from;
  Vec3 offset;
  Vec2 heading;
};

class LeverPointers : public LevelTest {
 protected:
  /// The share of the screen whose pixels change when the object is not drawn.
  float ShareCovered(SceneObject& object) {
    const auto shown = RunningEngine().Screenshot();
    const std::vector<std::uint8_t> with(shown->Pixels().begin(), shown->Pixels().end());
    object.SetActive(false);
    const auto hidden = RunningEngine().Screenshot();
    object.SetActive(true);
    const std::span<const std::uint8_t> without = hidden->Pixels();
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < with.size(); i += 4) {
      int step = 0;
      for (std::size_t c = i; c < i + 3; ++c) step += std::abs(with[c] - without[c]);
      changed += step > kChanged ? 1 : 0;
    }
    return static_cast<float>(changed) / static_cast<float>(with.size() / 4);
  }

  /// Shown and in front of the camera.
  static bool MaySee(const SceneObject& pointer) {
    const SceneObject& eye = Camera::Main()->Object();
    return pointer.IsActive() && Dot(pointer.Position() - eye.Position(), eye.Forward()) > 0;
  }

  void PullLever(const std::string& lever) {
    Get<ScriptedLever>(lever).UnlockLock();
    PutHeroAt(lever);
    ASSERT_TRUE(RunUntil([] { return Presses::CanReach(Find("PullLever")); }));
    RunSeconds(0.5f);
    Tap("PullLever");
    ASSERT_TRUE(RunUntil(HasControl, 30));
  }

  /// The most of the screen that the pointer covers on the way, as it stands after every frame.
  float MostCoveredOnTheWay(const PointedWay& way, float seconds) {
    StartLevel(way.level, way.zone);
    if (way.fight) WinFight(way.fight);
    if (way.lever) PullLever(way.lever);
    if (way.from) {
      // An exit shows once its zone's fights are won.
      Find(way.from).SetActive(true);
      PutHeroAt(way.from, way.offset);
    }
    SceneObject& pointer = Find(way.pointer);
    PushJoystick(way.heading);
    float most = 0;
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond && Scenes::CurrentName() == way.level;
         ++frame, RunFrames()) {
      if (MaySee(pointer)) most = std::max(most, ShareCovered(pointer));
    }
    ReleaseJoystick();
    return most;
  }
};

// After the seal's lever the camera drops under the gate's beam; it passes over the lever's pointer, which
// stays, while it is still high, so that the pointer never grows into an arrow over the controls.
TEST_F(LeverPointers, StaySmallAlongTheSealsViewsOnEveryScreen) {
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
    options.device.screenSize = screen;
    const PointedWay way{"level02", 0, nullptr, "Edge/Lever/Pointer", "Edge/Lever", nullptr, kZero, {0, 1}};
    EXPECT_LT(MostCoveredOnTheWay(way, 2.5f), kMostShare);
  }
}

// Every other pointer that a walk passes: down the seal's way at its edges, up to the lesson's lever and on,
// and up to each exit.
TEST_F(LeverPointers, StaySmallOnEveryWayPastOne) {
  const PointedWay ways[] = {
      {"level02", 0, nullptr, "Edge/Lever/Pointer", "Edge/Lever", nullptr, kZero, {-0.3f, 1}},
      {"level02", 0, nullptr, "Edge/Lever/Pointer", "Edge/Lever", nullptr, kZero, {0.3f, 1}},
      {"tutorial", 1, "Skills", "HandLever/Pointer", nullptr, "HandLever", {0, 0, -9}, {0, 1}},
      {"level01", 2, nullptr, "Exit/Pointer", nullptr, "Exit", {0, 0, -5}, {0, 1}},
      {"level03", 2, nullptr, "Exit/Pointer", nullptr, "Exit", {0, 0, -5}, {0, 1}},
      {"level05", 2, nullptr, "Exit/Pointer", nullptr, "Exit", {0, 0, -5}, {0, 1}},
  };
  for (const PointedWay& way : ways) {
    SCOPED_TRACE(fmt::format("{} {}", way.level, way.pointer));
    EXPECT_LT(MostCoveredOnTheWay(way, 2.5f), kMostShare);
  }
}

}  // namespace
}  // namespace fb::test
