#include "playtest/path_finder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "ai/ground.h"
#include "platform/physics/physics.h"

namespace fb::playtest {
namespace {

constexpr float kCell = 0.5f;
constexpr float kHighestStep = 0.55f;
/// A little less than a fighter's, so that one who leans on a wall still finds a way off it.
constexpr float kBodyRadius = 0.45f;
/// The straight ones first, so that a walk does not zigzag.
constexpr IVec2 kSteps[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

struct Node {
  IVec2 cell;
  Vec3 place;
  std::size_t previous;
};

/// A step out of a tight spot is tried with a ball a little narrower than a fighter, who stands there
/// already, at a quarter and a half metre along, so that a thin rail does not go unseen.
constexpr float kStepRadius = 0.35f;
constexpr float kStepProbes[] = {0.25f, 0.5f};
/// Degrees between the directions tried, up to straight back.
constexpr float kTurnStep = 22.5f;

std::optional<Vec3> Footing(const Vec3& near, float radius = kBodyRadius) {
  const auto floor = Physics::Raycast({near + kUp * kHighestStep, kDown}, 2 * kHighestStep, kGroundLayer);
  if (!floor || Physics::OverlapsSolid(floor->point + kUp, radius)) return std::nullopt;
  return floor->point;
}

bool HasRoomForAStep(const Vec3& start, const Vec3& way) {
  return std::ranges::all_of(
      kStepProbes, [&](float along) { return Footing(start + way * along, kStepRadius).has_value(); });
}

std::deque<Vec3> WalkTo(const std::vector<Node>& nodes, std::size_t last) {
  std::deque<Vec3> path{nodes[last].place};
  for (std::size_t i = nodes[last].previous; i != 0; i = nodes[i].previous) path.push_front(nodes[i].place);
  return path;
}

}  // namespace

std::deque<Vec3> FindPath(const Vec3& start, const Vec3& goal, float reach) {
  std::vector<Node> nodes{{{0, 0}, start, 0}};
  std::set<std::pair<int, int>> probed{{0, 0}};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Node from = nodes[i];
    if (Length(Flat(from.place - goal)) <= reach) return WalkTo(nodes, i);
    for (const IVec2 step : kSteps) {
      const IVec2 cell = from.cell + step;
      if (!probed.emplace(cell.x, cell.y).second) continue;
      if (const auto place = Footing(from.place + Vec3(step.x, 0, step.y) * kCell))
        nodes.push_back({cell, *place, i});
    }
  }
  return {};
}

Turn TurnAside(const Vec3& start, const Vec3& toward, int side) {
  const Vec3 ahead = Normalized(Flat(toward));
  for (float angle = 0; angle <= 180; angle += kTurnStep) {
    for (const int turn : {side, -side}) {
      const Vec3 way = FromYaw(angle * static_cast<float>(turn)) * ahead;
      if (HasRoomForAStep(start, way)) return {way, turn};
    }
  }
  return {ahead, side};
}

}  // namespace fb::playtest
