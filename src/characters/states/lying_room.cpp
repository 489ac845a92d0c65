#include "characters/states/lying_room.h"

#include <optional>

#include "ai/agent.h"
#include "ai/ground.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace fb {
namespace {

/// Metres above the feet at which a lying body is tested: below the top of any rail or fence.
constexpr float kLyingHeight = 0.3f;
/// Metres of head, hand or foot beyond the outermost joints; too little lets a head through a rail.
constexpr float kFlesh = 0.3f;
/// Metres that a body may fall short of where it stood, before it may turn and lie aside; and then, where
/// nothing else serves, at its killer's feet.
constexpr float kShortBack = 0.5f, kLongBack = 1.2f;
/// Metres between the places tried along the slide. Each costs a cast for every joint.
constexpr float kStep = 0.1f;
/// Degrees from the way the blow turns it, and metres aside, in the order tried.
constexpr float kTurns[] = {0, 45, -45, 90, -90};
constexpr float kAsides[] = {0, 0.3f, -0.3f, 0.6f, -0.6f};

/// Whether the body can get there from `from`, and no part of it then lies beyond a wall.
bool Fits(const Vec3& from, const Vec3& feet, std::span<const Vec3> figure) {
  const Vec3 middle = feet + kUp * kLyingHeight;
  if (Physics::Linecast(from + kUp * kLyingHeight, middle, kWallLayer)) return false;
  for (const Vec3& joint : figure) {
    const Vec3 out = Flat(joint);
    if (Length(out) < 0.01f) continue;
    if (Physics::Linecast(middle, middle + out + Normalized(out) * kFlesh, kWallLayer)) return false;
  }
  return true;
}

/// Metres along a slide, from the furthest to the nearest place tried.
struct Stretch {
  float furthest;
  float nearest;
};

/// Along the slide from `from` to `to` moved to `start`.
std::optional<Vec3> RoomAlong(const Vec3& from, const Vec3& start, const Vec3& to, Stretch stretch,
                              std::span<const Vec3> figure) {
  const Vec3 along = Normalized(to - from);
  for (float t = stretch.furthest; t >= stretch.nearest; t -= kStep) {
    if (Fits(from, start + along * t, figure)) return start + along * t;
  }
  return std::nullopt;
}

std::vector<Vec3> Turned(std::span<const Vec3> figure, const Quat& facing) {
  std::vector<Vec3> turned;
  turned.reserve(figure.size());
  for (const Vec3& joint : figure) turned.push_back(facing * joint);
  return turned;
}

}  // namespace

std::vector<Vec3> LyingFigure(Agent& body, std::string_view clip) {
  const SceneObject& character = body.Object();
  const Mat4 toCharacter = glm::inverse(character.Matrix()) * body.m_listMeshEnemy->Object().Matrix();
  Animator& animator = *character.Get<Animator>();
  std::vector<Vec3> figure;
  for (const Vec3& joint : animator.JointsAt(clip, animator.Length(clip))) {
    figure.push_back(character.Scale() * Vec3(toCharacter * Vec4(joint, 1)));
  }
  return figure;
}

Lying RoomToLie(const Vec3& from, const Vec3& to, const Quat& facing, std::span<const Vec3> figure) {
  const Vec3 aside = Normalized(Cross(to == from ? facing * kForward : to - from, kUp));
  const Stretch stretches[] = {{Distance(from, to), -kShortBack}, {-kShortBack - kStep, -kLongBack}};
  for (const Stretch& stretch : stretches) {
    for (const float shift : kAsides) {
      for (const float turn : kTurns) {
        const Quat turned = FromYaw(turn) * facing;
        if (const auto room = RoomAlong(from, from + aside * shift, to, stretch, Turned(figure, turned)))
          return {*room, turned};
      }
    }
  }
  return {to, facing};
}

}  // namespace fb
