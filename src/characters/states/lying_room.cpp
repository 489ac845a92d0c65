#include "characters/states/lying_room.h"

#include <algorithm>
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
/// Metres that a body may fall short of where it stood, at most: beyond it the killer stands.
constexpr float kLongBack = 1.2f;
/// Metres between the places tried along the slide.
constexpr float kStep = 0.1f;
/// Metres aside, and degrees from the way the blow turns it, that may be tried.
constexpr float kAsides[] = {0, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f};
constexpr float kTurns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
/// What a degree of turn weighs against a metre of shift: a body turned round lies as far off as one moved
/// 0.7.
constexpr float kMetresADegree = 0.004f;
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
  Room(const Agent& body, const Vec3& from, std::span<const Vec3> figure)
      : from_(from),
        reach_(body.CharacterController->radius + CharacterController::kSkin),
        figure_(figure),
        standing_(StandingAround(body)) {
    const float ring = reach_ + 0.01f;
    for (int i = 0; i < kRingPoints; ++i)
      ring_.push_back(FromYaw(360.0f * i / kRingPoints) * kForward * ring);
  }

  bool Fits(const Vec3& feet, const Quat& facing) const {
    if (!Reaches(feet)) return false;
    const Vec3 middle = feet + kUp * kLyingHeight;
    const auto clear = [&](const Vec3& offset) { return IsClear(middle, feet + offset); };
    return std::ranges::all_of(ring_, clear) &&
           std::ranges::all_of(figure_, [&](const Vec3& vertex) { return clear(facing * vertex); });
  }

 private:
  /// Whether the capsule slides from where the body stood to there with nothing in its way.
  bool Reaches(const Vec3& feet) const {
    if (!GroundAt(feet)) return false;
    const Vec3 path = Flat(feet - from_);
    const Vec3 side =
        Length(path) < 0.01f ? kZero : Normalized(Cross(path, kUp)) * (reach_ - CharacterController::kSkin);
    for (const float sides : {0.0f, 1.0f, -1.0f}) {
      const Vec3 lift = kUp * kLyingHeight + side * sides;
      if (Physics::Linecast(from_ + lift, feet + lift, kWallLayer)) return false;
    }
    return std::ranges::none_of(standing_,
                                [&](const Standing& other) { return other.Blocks(from_, feet, reach_); });
  }

  /// Whether the point is seen from the middle of the body with nothing between them, and lies in nobody.
  bool IsClear(const Vec3& middle, const Vec3& point) const {
    for (const Standing& other : standing_) {
      if (other.Depth(point) > 0) return false;
    }
    return !Physics::Linecast(middle, point, kWallLayer);
  }

  Vec3 from_;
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
};

/// Every place near the slide, the nearest to where it ends first.
std::vector<Try> TriesAround(const Vec3& from, const Vec3& to, const Quat& facing) {
  const Vec3 along = Normalized(Flat(to == from ? facing * kForward : to - from));
  const Vec3 aside = Cross(along, kUp);
  const Vec3 end = from + along * Length(Flat(to - from));
  std::vector<Try> tries;
  for (const float turn : kTurns) {
    for (const float shift : kAsides) {
      for (float t = Length(Flat(to - from)); t >= -kLongBack; t -= kStep) {
        const Vec3 feet = from + along * t + aside * shift;
        tries.push_back({Distance(feet, end) + std::abs(turn) * kMetresADegree, feet, turn});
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

}  // namespace

std::vector<Vec3> LyingFigure(Agent& body, std::string_view clip) {
  const SceneObject& character = body.Object();
  const MeshRenderer& renderer = *body.m_listMeshEnemy;
  // Without the character's place and turn, but at its size.
  const Mat4 toCharacter =
      glm::scale(Mat4(1), character.Scale()) * glm::inverse(character.Matrix()) * renderer.Object().Matrix();
  Animator& animator = *character.Get<Animator>();
  const std::vector<Mat4> skin = animator.SkinMatricesAt(clip, animator.Length(clip));
  std::set<std::tuple<int, int, int>> filled;
  std::vector<Vec3> figure;
  for (const Model::Part& part : renderer.model->parts) {
    for (std::size_t i = 0; i < part.mesh.joints.size(); ++i) {
      const std::optional<Vec3> vertex = Posed(part.mesh, i, skin, toCharacter);
      if (!vertex) continue;
      const glm::ivec3 cell = glm::round(*vertex / kGrid);
      if (filled.emplace(cell.x, cell.y, cell.z).second) figure.push_back(*vertex);
    }
  }
  std::ranges::sort(figure, std::greater{}, [](const Vec3& vertex) { return Length(Flat(vertex)); });
  return figure;
}

std::optional<Lying> RoomToLie(const Agent& body, const Vec3& from, const Vec3& to, const Quat& facing,
                               std::span<const Vec3> figure) {
  const Room room(body, from, figure);
  for (const Try& place : TriesAround(from, to, facing)) {
    const Quat turned = FromYaw(place.turn) * facing;
    if (room.Fits(place.feet, turned)) return Lying{place.feet, turned};
  }
  return std::nullopt;
}

}  // namespace fb
