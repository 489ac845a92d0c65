#include "characters/states/lying_room.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

#include "ai/agent.h"
#include "ai/ground.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/world.h"

namespace fb {
namespace {

/// Metres above the feet from which a lying body is seen: below the top of any rail or fence.
constexpr float kLyingHeight = 0.3f;
/// Metres between the vertices of a figure that are tried; the finer, the more casts a place costs. A vertex
/// left out lies within 0.9 of this of one tried, so no more than that of it reaches past a face unseen: the
/// brim of a hat, not a hand.
constexpr float kGrid = 0.025f;
/// Metres between the places tried along the slide.
constexpr float kStep = 0.1f;
/// Degrees from the way the blow turns it that may be tried.
constexpr float kTurns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
/// Metres aside that may be tried.
constexpr float kWideAsides[] = {0, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f};
/// Around the capsule's axis where the body's slide ends, so that no wall stops it short.
constexpr int kRingPoints = 8;

/// An upright capsule of one who stands, by its axis.
struct Standing {
  /// Metres inside it; 0 outside.
  float Depth(const Vec3& point) const {
    const float up = std::clamp(point.y - middle.y, -stem, stem);
    return std::max(0.0f, radius - Distance(point, middle + kUp * up));
  }
  /// Whether a capsule of that radius sliding from `from` to `to` meets it.
  bool Blocks(const Vec3& from, const Vec3& to, float reach) const {
    const Vec3 path = Flat(to - from), off = Flat(middle - from);
    const float along = Dot(path, path) > 0 ? std::clamp(Dot(off, path) / Dot(path, path), 0.0f, 1.0f) : 0;
    return Distance(off, path * along) < radius + reach;
  }

  Vec3 middle;
  float stem;
  float radius;
};

std::vector<Standing> StandingAround(const Agent& body) {
  std::vector<Standing> standing;
  for (const Ref<CharacterController>& capsule : World::FindAll<CharacterController>()) {
    if (capsule == body.CharacterController || !capsule->IsLive() || !capsule->detectCollisions) continue;
    standing.push_back({capsule->WorldCenter(), capsule->height / 2 - capsule->radius, capsule->radius});
  }
  return standing;
}

/// What a body may lie in: from where it falls, past whom.
class Room {
 public:
  Room(const Agent& body, const Vec3& from, std::span<const Vec3> figure, bool slides)
      : from_(from),
        slides_(slides),
        reach_(body.CharacterController->radius + CharacterController::kSkin),
        figure_(figure),
        standing_(StandingAround(body)) {
    const float ring = reach_ + 0.01f;
    for (int i = 0; i < kRingPoints; ++i)
      ring_.push_back(FromYaw(360.0f * i / kRingPoints) * kForward * ring);
  }

  /// Whether the body slides there and its capsule has room where it ends, whichever way it is turned.
  bool Holds(const Vec3& feet) const {
    return Reaches(feet) &&
           std::ranges::all_of(ring_, [&](const Vec3& point) { return IsClear(feet, point); });
  }
  /// Whether the figure so turned lies clear there.
  bool Clears(const Vec3& feet, const Quat& facing) const {
    return std::ranges::all_of(figure_, [&](const Vec3& vertex) { return IsClear(feet, facing * vertex); });
  }

 private:
  /// Whether the capsule slides from where the body stood to there with no wall in its way, nor, when it
  /// slides along the ground, anyone who stands.
  bool Reaches(const Vec3& feet) const {
    if (!GroundAt(feet)) return false;
    const Vec3 path = Flat(feet - from_);
    const Vec3 side =
        Length(path) < 0.01f ? kZero : Normalized(Cross(path, kUp)) * (reach_ - CharacterController::kSkin);
    for (const float sides : {0.0f, 1.0f, -1.0f}) {
      const Vec3 lift = kUp * kLyingHeight + side * sides;
      if (Physics::Linecast(from_ + lift, feet + lift, kWallLayer)) return false;
    }
    return !slides_ || std::ranges::none_of(standing_, [&](const Standing& other) {
      return other.Blocks(from_, feet, reach_);
    });
  }

  /// Whether the point that far from the feet is seen from the middle of the body with nothing between them,
  /// and lies in nobody.
  bool IsClear(const Vec3& feet, const Vec3& offset) const {
    const Vec3 point = feet + offset;
    for (const Standing& other : standing_) {
      if (other.Depth(point) > 0) return false;
    }
    return !Physics::Linecast(feet + kUp * kLyingHeight, point, kWallLayer);
  }

  Vec3 from_;
  bool slides_;
  /// Metres from the body's axis to the outside of its capsule, where a wall would stop its slide.
  float reach_;
  std::span<const Vec3> figure_;
  std::vector<Standing> standing_;
  std::vector<Vec3> ring_;
};

/// A place to try, and how far it lies from the one wanted.
struct Try {
  float cost;
  Vec3 feet;
  float turn;
  /// Numbers the feet: the tries of each turn there share it.
  int spot;
};

/// Every place near the slide that the leeway allows, the nearest to where it ends first.
std::vector<Try> TriesAround(const Vec3& from, const Vec3& to, const Quat& facing, const Leeway& leeway) {
  const Vec3 along = Normalized(Flat(to == from ? facing * kForward : to - from));
  const Vec3 aside = Cross(along, kUp);
  const float slide = Length(Flat(to - from));
  const Vec3 end = from + along * slide;
  const int steps = static_cast<int>(std::round((slide + leeway.ahead + leeway.back) / kStep));
  std::vector<Try> tries;
  for (const float turn : kTurns) {
    int spot = 0;
    for (const float shift : leeway.asides) {
      for (int step = 0; step <= steps; ++step) {
        const Vec3 feet = from + along * (slide + leeway.ahead - step * kStep) + aside * shift;
        tries.push_back({Distance(feet, end) + std::abs(turn) * leeway.metresADegree, feet, turn, spot++});
      }
    }
  }
  std::ranges::stable_sort(tries, {}, &Try::cost);
  return tries;
}

/// A vertex as the renderer draws it, in the character's axes; none for one of a part that is hidden by a
/// bone scaled to nothing.
std::optional<Vec3> Posed(const Mesh& mesh, std::size_t i, std::span<const Mat4> skin,
                          const Mat4& toCharacter) {
  Mat4 blend(0);
  for (int k = 0; k < 4; ++k) blend += mesh.weights[i][k] * skin[mesh.joints[i][k]];
  if (std::abs(glm::determinant(glm::mat3(blend))) < 1e-6f) return std::nullopt;
  return Vec3(toCharacter * blend * Vec4(mesh.vertices[i], 1));
}

/// The vertices of a figure, one for each cell of the grid that they fill.
class Grid {
 public:
  void Add(const Vec3& vertex) {
    const glm::ivec3 cell = glm::round(vertex / kGrid);
    if (filled_.emplace(cell.x, cell.y, cell.z).second) vertices_.push_back(vertex);
  }
  /// The furthest from the feet first, where a wall is met soonest.
  std::vector<Vec3> Take() && {
    std::ranges::sort(vertices_, std::greater{}, [](const Vec3& vertex) { return Length(Flat(vertex)); });
    return std::move(vertices_);
  }

 private:
  std::set<std::tuple<int, int, int>> filled_;
  std::vector<Vec3> vertices_;
};

/// Every skinned vertex of the parts that the renderer shows, in the axes of `toFigure`.
void AddPosed(Grid& grid, const MeshRenderer& renderer, std::span<const Mat4> skin, const Mat4& toFigure) {
  for (const Model::Part& part : renderer.model->parts) {
    if (!renderer.part.empty() && part.name != renderer.part) continue;
    for (std::size_t i = 0; i < part.mesh.joints.size(); ++i) {
      if (const std::optional<Vec3> vertex = Posed(part.mesh, i, skin, toFigure)) grid.Add(*vertex);
    }
  }
}

}  // namespace

const Leeway kThrownLeeway{0, 1.2f, kWideAsides, 0.004f, true};
const Leeway kCutLeeway{0.9f, 0.9f, kWideAsides, 0.0005f, false};

std::vector<Vec3> LyingFigure(const SceneObject& figure, std::span<const Ref<MeshRenderer>> renderers,
                              std::string_view clip) {
  // Without the figure's place and turn, but at its size.
  const Mat4 fromWorld = glm::scale(Mat4(1), figure.Scale()) * glm::inverse(figure.Matrix());
  Animator& animator = *figure.Get<Animator>();
  const std::vector<Mat4> skin = animator.SkinMatricesAt(clip, animator.Length(clip));
  Grid grid;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer->model) AddPosed(grid, *renderer, skin, fromWorld * renderer->Object().Matrix());
  }
  return std::move(grid).Take();
}

std::span<const Vec3> LyingFigures::Of(Agent& body, std::string_view clip) {
  auto found = byClip_.find(clip);
  if (found == byClip_.end())
    found =
        byClip_.emplace(clip, LyingFigure(body.Object(), std::span(&body.m_listMeshEnemy, 1), clip)).first;
  return found->second;
}

std::optional<Lying> RoomToLie(const Agent& body, const Vec3& from, const Vec3& to, const Quat& facing,
                               std::span<const Vec3> figure, const Leeway& leeway) {
  const Room room(body, from, figure, leeway.slides);
  const std::vector<Try> tries = TriesAround(from, to, facing, leeway);
  // Whether each spot holds the body, found at the first turn tried there and kept for the others.
  std::vector<std::optional<bool>> holds(tries.size() / std::size(kTurns));
  for (const Try& place : tries) {
    std::optional<bool>& held = holds[place.spot];
    if (!held) held = room.Holds(place.feet);
    const Quat turned = FromYaw(place.turn) * facing;
    if (*held && room.Clears(place.feet, turned)) return Lying{place.feet, turned};
  }
  return std::nullopt;
}

}  // namespace fb
