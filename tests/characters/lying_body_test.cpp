#include <fmt/core.h>

#include "ai/ground.h"
#include "characters/sets/anim_set_player.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "support/level_test.h"
#include "support/sights.h"

namespace fb::test {
namespace {

using enum E_EnemyType;

/// Metres of a vertex past a face that nobody sees: the brim of a hat.
constexpr float kUnseen = 0.05f;

/// A stretch of a wall, rail or fence: a point of its face at the floor, and the way out through it.
struct Face {
  const char* level;
  const char* name;
  Vec3 at;
  Vec3 out;
};

/// How far the lying figure reaches past what it must stay clear of, in metres; 0 where it stays clear.
struct Depths {
  float walls = 0;
  float props = 0;
  float killer = 0;
};

/// One blow towards a face: the victim stands `distance` from it and `offset` along it, and the blow comes in
/// `angle` degrees from straight at the face.
struct Blow {
  float distance;
  float offset;
  float angle;
  bool fells;
};

/// Counts and the deepest reach over a table of blows.
struct Tally {
  void Add(const Depths& depths) {
    ++blows;
    walls += depths.walls > kUnseen;
    props += depths.props > kUnseen;
    killer += depths.killer > kUnseen;
    deepest.walls = std::max(deepest.walls, depths.walls);
    deepest.props = std::max(deepest.props, depths.props);
    deepest.killer = std::max(deepest.killer, depths.killer);
  }
  std::string Tell() const {
    return fmt::format(
        "{} blows ({} where no one could stand): {} through walls (deepest {:.2f} m), {} in props ({:.2f} "
        "m), {} in the killer "
        "({:.2f} m)",
        blows, skipped, walls, deepest.walls, props, deepest.props, killer, deepest.killer);
  }

  /// Where the victim or its killer could not stand.
  int skipped = 0;
  int blows = 0, walls = 0, props = 0, killer = 0;
  Depths deepest;
};

class LyingFigureTest : public LevelTest {
 protected:
  /// With no fight that the player's steps could start.
  void StartQuietLevel(const std::string& level) {
    StartLevel(level);
    for (const Ref<SpawnZone>& fight : World::FindAll<SpawnZone>()) fight->Object().SetActive(false);
    for (AnimAttackData& attack : Controller().AnimSet->AttackData) attack.CriticalModificator = 0;
  }

  /// Where every corner of the body's skinned meshes is drawn, but for those of parts that a bone scaled to
  /// nothing hides.
  static std::vector<Vec3> Corners(const Agent& body) {
    std::vector<Vec3> corners;
    const std::span<const Mat4> skin = body.Object().Get<Animator>()->SkinMatrices();
    for (const Ref<MeshRenderer>& renderer : body.Object().GetAllInChildren<MeshRenderer>()) {
      for (const Model::Part& part : renderer->model->parts) {
        const Mesh& mesh = part.mesh;
        const std::vector<Vec3> posed =
            mesh.joints.empty() ? std::vector<Vec3>() : PosedVertices(*renderer, mesh);
        for (std::size_t i = 0; i < posed.size(); ++i) {
          if (std::abs(glm::determinant(glm::mat3(skin[mesh.joints[i][0]]))) > 1e-6f)
            corners.push_back(posed[i]);
        }
      }
    }
    return corners;
  }

  /// Casks, barrels and the solid props of the place, as opposed to its walls, rails and fences.
  static bool IsProp(const Collider& collider) {
    return collider.Object().name == "Whole" || collider.Object().name.starts_with("Prop");
  }

  /// Metres inside the upright capsule of a standing character.
  static float Inside(const Agent& standing, const Vec3& point) {
    const CharacterController& capsule = *standing.CharacterController;
    const Vec3 middle = standing.BodyCenter();
    const float stem = capsule.height / 2 - capsule.radius;
    const float up = std::clamp(point.y - middle.y, -stem, stem);
    return std::max(0.0f, capsule.radius - Distance(point, middle + kUp * up));
  }

  /// Whether a character could stand there, clear of walls and props.
  static bool CanStand(const Vec3& feet) {
    for (const float height : {0.3f, 1.0f}) {
      for (float yaw = 0; yaw < 360; yaw += 15) {
        const Vec3 middle = feet + kUp * height;
        if (Physics::Linecast(middle, middle + FromYaw(yaw) * kForward * 0.45f, kWallLayer)) return false;
      }
    }
    return true;
  }

  /// Past a face is measured square to it, from where the sight from the body's middle meets it.
  static Depths DeepestOf(const Agent& body, const Agent& killer) {
    const Vec3 middle = body.Position() + kUp * 0.3f;
    Depths depths;
    for (const Vec3& corner : Corners(body)) {
      if (const auto hit = Physics::Linecast(middle, corner, kWallLayer)) {
        float& deepest = IsProp(*hit->collider) ? depths.props : depths.walls;
        deepest = std::max(deepest, Dot(hit->point - corner, hit->normal));
      }
      depths.killer = std::max(depths.killer, Inside(killer, corner));
    }
    return depths;
  }

  void Lay(Agent& victim, const Vec3& toward, bool fells) {
    if (fells) {
      victim.BlackBoard.KnockDown = true;
      victim.ReceiveKnockDown(Hero(), toward * 1.2f);
      ASSERT_TRUE(RunUntil([&] { return victim.BlackBoard.MotionType == E_MotionType::Knockdown; }));
      RunSeconds(1);
      ASSERT_EQ(victim.BlackBoard.MotionType, E_MotionType::Knockdown);
    } else {
      victim.ReceiveDamage(Hero(), E_WeaponType::Katana, 1e6f, Controller().AnimSet->AttackData[0]);
      ASSERT_FALSE(victim.IsAlive());
      RunSeconds(2.5f);
    }
  }

  /// None where the victim or the killer could not stand.
  std::optional<Depths> Strike(const Face& face, const Blow& blow, E_EnemyType kind) {
    const Vec3 along = Normalized(Cross(kUp, face.out));
    const Vec3 victim = face.at - face.out * blow.distance + along * blow.offset;
    const Vec3 toward = FromYaw(blow.angle) * face.out;
    if (!CanStand(victim) || !CanStand(victim - toward * 1.5f)) return std::nullopt;
    Hero().Object().SetPosition(victim - toward * 1.5f);
    Hero().Object().SetForward(toward);
    Agent& dying = SpawnDummy(victim, kind);
    RunFrames(3);
    Depths depths;
    [&] { ASSERT_NO_FATAL_FAILURE(Lay(dying, toward, blow.fells)); }();
    if (!HasFatalFailure()) depths = DeepestOf(dying, Hero());
    Mission::Instance->ReturnHuman(dying.Object());
    RunFrames(2);
    return depths;
  }
};

TEST_F(LyingFigureTest, AFallenFigureLiesClearOfWallsRailsFencesPropsAndItsKiller) {
  // Rails, fences and walls of two levels, several beside a cask or a barrel.
  const Face faces[] = {{"level01", "market fence by the cask", {28, 0, 17.5f}, kRight},
                        {"level01", "market fence by the barrel", {28, 0, 15.5f}, kRight},
                        {"level01", "market's north fence", {18.5f, 0, 24}, kForward},
                        {"level01", "market's south fence", {21.5f, 0, 11}, -kForward},
                        {"level01", "yard fence by the barrel", {-4, 0, 68.5f}, -kRight},
                        {"level01", "yard fence by the cask", {9, 0, 70.5f}, kRight},
                        {"level04", "belfry rail by the cask", {-33.5f, 2, 18}, -kRight},
                        {"level04", "belfry's south rail", {-27, 2, 13}, -kForward},
                        {"level04", "mid-terrace east rail by the cask", {3, 5, 47}, kRight},
                        {"level04", "cloister wall", {-30.5f, 5, 40}, -kForward},
                        {"level04", "summit rail by the cask", {4, 8, 76}, kRight}};
  const E_EnemyType kinds[] = {Peasant_Normal, SwordsMan_Normal, Bowman, TwoSwordsMan_Normal};
  Tally kills, falls;
  std::string level;
  int count = 0;
  for (const Face& face : faces) {
    if (level != face.level) StartQuietLevel(level = face.level);
    const std::optional<RayHit> met = Physics::Linecast(face.at + kUp * 0.3f - face.out * 2.0f,
                                                        face.at + kUp * 0.3f + face.out, kWallLayer);
    ASSERT_TRUE(met && Distance(met->point, face.at + kUp * 0.3f) < 0.05f) << face.name;
    for (const bool fells : {false, true}) {
      for (const float distance : {0.5f, 0.8f, 1.2f}) {
        for (const float offset : {-0.6f, 0.0f, 0.6f}) {
          for (const float angle : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
            const E_EnemyType kind = kinds[count++ % std::size(kinds)];
            const std::optional<Depths> struck = Strike(face, {distance, offset, angle, fells}, kind);
            if (!struck) {
              ++(fells ? falls : kills).skipped;
              continue;
            }
            const Depths& depths = *struck;
            (fells ? falls : kills).Add(depths);
            EXPECT_LE(std::max({depths.walls, depths.props, depths.killer}), kUnseen)
                << face.name << (fells ? ", felled" : ", killed")
                << fmt::format(
                       " {} from it, {} along, at {} degrees: walls {:.2f}, props {:.2f}, killer {:.2f}",
                       distance, offset, angle, depths.walls, depths.props, depths.killer);
          }
        }
      }
    }
  }
  fmt::print("Killed: {}\nFelled: {}\n", kills.Tell(), falls.Tell());
}

}  // namespace
}  // namespace fb::test
