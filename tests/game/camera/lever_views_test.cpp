#include <fmt/core.h>

#include "characters/interactive/scripted_lever.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/widgets/presses.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

/// Above this, in metres over the fighter's feet, scenery is a roof or a beam: nothing of it belongs
/// between the camera and the fighter, nor over the bottom of the screen.
constexpr float kHeadHeight = 2.2f;
constexpr LayerMask kSight{1u << 12};

/// A scripted lever, pulled, and the way on from it; a chest, and the way up to it; or a last fight, won,
/// and the walk to the portal or the teleport that it opens.
struct Way {
  const char* level;
  int zone;
  const char* lever;
  const char* chest;
  const char* fight = nullptr;
};

class LeverViewTest : public LevelTest, public testing::WithParamInterface<Way> {
 protected:
  /// The first roof that the camera sees in front of the fighter or over the bottom of the screen.
  static std::string RoofInView() {
    const Camera& camera = *Camera::Main();
    const Vec3 feet = Hero().Object().Position(), middle = Hero().BodyCenter();
    std::vector<Ray> rays{{camera.Object().Position(), middle - camera.Object().Position()}};
    for (const float across : {0.15f, 0.5f, 0.85f})
      rays.push_back(camera.ScreenPointToRay(
          Vec2(across * static_cast<float>(Screen::Width()), 0.03f * static_cast<float>(Screen::Height()))));
    // Closer than its near plane, the camera cuts through what it looks at.
    const Vec3 eye = camera.Object().Position();
    if (const std::optional<RayHit> touched = Physics::Linecast(
            eye + kUp * camera.nearPlane, eye + kDown * camera.nearPlane, kSight, Physics::Triggers::Hit))
      return touched->collider->Object().Path() + " at the camera";
    for (const Ray& ray : rays) {
      const float reach = Distance(ray.origin, middle) + 1;
      const std::optional<RayHit> hit = Physics::Raycast(ray, reach, kSight, Physics::Triggers::Hit);
      if (hit && hit->point.y > feet.y + kHeadHeight) return hit->collider->Object().Path();
    }
    return {};
  }

  /// Runs that long with the joystick held that way, and tells the first roof seen, and where.
  std::string WalkWatching(const Vec2& direction, float seconds) {
    if (direction != Vec2(0)) PushJoystick(direction);
    std::string seen;
    for (int frame = 0; frame < seconds * 60 && seen.empty(); ++frame) {
      RunFrames();
      if (const std::string roof = RoofInView(); !roof.empty())
        seen = fmt::format("{} with the fighter at {:.1f} {:.1f} {:.1f}", roof, Hero().Object().Position().x,
                           Hero().Object().Position().y, Hero().Object().Position().z);
    }
    ReleaseJoystick();
    return seen;
  }

  void PullLever(const std::string& lever) {
    Get<ScriptedLever>(lever).UnlockLock();
    PutHeroAt(lever, {0, 0, -1.5f});
    RunSeconds(0.5f);
    PushJoystick({0, 1});
    ASSERT_TRUE(RunUntil([] { return Presses::CanReach(Find("PullLever")); }));
    ReleaseJoystick();
    Tap("PullLever");
  }
};

TEST_P(LeverViewTest, KeepsRoofsOutOfTheCamerasWay) {
  const Way& way = GetParam();
  StartLevel(way.level, way.zone);
  if (way.fight) {
    WinFight(way.fight);
    EXPECT_EQ(WalkWatching(Vec2(0), 8), "") << "on the walk that the fight opens";
  } else if (way.lever) {
    PullLever(way.lever);
    EXPECT_EQ(WalkWatching(Vec2(0), 30), "") << "while the lever works";
    EXPECT_TRUE(HasControl());
    EXPECT_EQ(WalkWatching({0, 1}, 4), "") << "on the way on";
  } else {
    PutHeroAt(way.chest, {0, 0, -7});
    RunSeconds(1.5f);
    EXPECT_EQ(WalkWatching({0, 1}, 1.2f), "") << "on the way to the chest";
    PutHeroAt(way.chest, {0, 0, -0.5f});
    RunSeconds(2);
    EXPECT_EQ(WalkWatching(Vec2(0), 1), "") << "at the chest";
  }
}

const Way kWays[] = {{"level02", 0, "Edge/Lever", nullptr},
                     {"level03", 0, "Road/Lever", nullptr},
                     {"level02", 1, nullptr, "Pond/Chest"},
                     {"level03", 2, nullptr, "FarBank/Chest"},
                     {"level04", 1, nullptr, "Cloister/Chest"},
                     {"level05", 1, nullptr, "Ridge/Chest"},
                     {"level06", 2, nullptr, "Inner/Chest"},
                     {"level07", 1, nullptr, "Stair/Chest"},
                     {"level02", 2, nullptr, nullptr, "Heights/Circle"},
                     {"level04", 2, nullptr, nullptr, "Summit/Guardian"},
                     {"level06", 1, nullptr, nullptr, "Garden/Moonpond"},
                     {"level06", 3, nullptr, nullptr, "Keep/Threshold"},
                     {"level07", 2, nullptr, nullptr, "Throne/Warlord"}};

INSTANTIATE_TEST_SUITE_P(Levels, LeverViewTest, testing::ValuesIn(kWays));

}  // namespace
}  // namespace fb::test
