#include "playtest/path_finder.h"

#include <fmt/format.h>

#include "characters/interactive/treasure.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

using playtest::FindPath;
using playtest::TurnAside;

/// Within it the bot strikes, so it looks for a way to there.
constexpr float kReach = 1.7f;
/// A fighter's.
constexpr float kFighterRadius = 0.42f;

class PathFinder : public LevelTest {
 protected:
  /// Holds the joystick towards a way along the ground, as the bot's thumb does.
  void Steer(const Vec3& way) {
    const Vec3 seen = FromYaw(-YawOf(Camera::Main()->Object().Rotation())) * way;
    PushJoystick({seen.x, seen.z});
  }

  /// Steers as the bot does, once a beat, until a way to the goal is found: true when one is within a second
  /// and a half, as a player would walk round.
  bool WalksOut(const Vec3& goal) {
    int side = 1;
    for (int beat = 0; beat < 15; ++beat) {
      if (!FindPath(Hero().Position(), goal, kReach).empty()) return true;
      const playtest::Turn turn = TurnAside(Hero().Position(), Flat(goal - Hero().Position()), side);
      side = turn.side;
      Steer(turn.way);
      RunSeconds(0.1f);
    }
    return false;
  }
};

/// The places round a chest, four metres from it, that can be walked to from the start of its zone.
std::vector<Vec3> GoalsRound(const ChestControll& chest, const Vec3& start) {
  std::vector<Vec3> goals;
  for (float angle = 0; angle < 360; angle += 45) {
    const Vec3 goal = chest.Object().Position() + FromYaw(angle) * kForward * 4.0f;
    if (!FindPath(start, goal, kReach).empty()) goals.push_back(goal);
  }
  return goals;
}

/// The spots beside a chest, from all round it, where a fighter fits but no way is found from there to a
/// place round the chest that can be walked to from elsewhere: with that place.
std::vector<std::pair<Vec3, Vec3>> TightSpots(const ChestControll& chest, const std::vector<Vec3>& goals) {
  std::vector<std::pair<Vec3, Vec3>> spots;
  for (float angle = 0; angle < 360; angle += 10) {
    for (float away = 0.7f; away <= 1.3f; away += 0.1f) {
      const Vec3 spot = chest.Object().Position() + FromYaw(angle) * kForward * away;
      if (Physics::OverlapsSolid(spot + kUp, kFighterRadius)) continue;
      for (const Vec3& goal : goals) {
        if (FindPath(spot, goal, kReach).empty()) spots.emplace_back(spot, goal);
      }
    }
  }
  return spots;
}

struct ChestZone {
  const char* level;
  int zone;
  /// Where a story run stood stuck, with the bowman that it went for straight across the chest.
  std::vector<std::pair<Vec3, Vec3>> stuck;
};

// A fighter squeezed between a chest and what stands near it finds no way from there. Steering aside from
// the straight line, by the least turn that leaves room for a step, walks it out to where a way is found,
// from every such spot of the story's chests.
TEST_F(PathFinder, AFighterSqueezedBesideAChestWalksOutByTurningAside) {
  const ChestZone chestZones[] = {
      {"level02", 1, {}}, {"level03", 2, {}}, {"level04", 1, {}},
      {"level05", 1, {}}, {"level06", 2, {}}, {"level07", 1, {{{-33, 2.4f, 55.3f}, {-27.1f, 2.4f, 55.3f}}}}};
  std::size_t found = 0;
  for (const auto& [level, zone, stuck] : chestZones) {
    StartLevel(level, zone);
    const Ref<ChestControll> chest = World::FindFirst<ChestControll>();
    ASSERT_TRUE(chest) << level;
    std::vector<std::pair<Vec3, Vec3>> spots = TightSpots(*chest, GoalsRound(*chest, Hero().Position()));
    found += spots.size();
    spots.insert(spots.begin(), stuck.begin(), stuck.end());
    for (const auto& [spot, goal] : spots) {
      ASSERT_TRUE(FindPath(spot, goal, kReach).empty()) << "a way is found from " << level << "'s stuck spot";
      Hero().Object().SetPosition(spot);
      RunFrames(1);
      EXPECT_TRUE(WalksOut(goal)) << fmt::format("{} from {} {} {} to {} {}", level, spot.x, spot.y, spot.z,
                                                 goal.x, goal.z);
      ReleaseJoystick();
    }
  }
  EXPECT_GT(found, 0u) << "no tight spot was found beside a chest";
}

}  // namespace
}  // namespace fb::test
