#include <fmt/core.h>

#include <map>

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

/// How a blow leaves its victim on the ground.
enum class Ending { Killed, Felled, Cut };

/// One blow towards a face: the victim stands `distance` from it and `offset` along it, the blow comes in
/// `angle` degrees from straight at the face, and its killer stands `killer` metres behind.
struct Blow {
  float distance;
  float offset;
  float angle;
  Ending ending;
  float killer;
};

/// Rails, fences and walls of two levels, several beside a cask or a barrel.
const Face kFaces[] = {{"level01", "market fence by the cask", {28, 0, 17.5f}, kRight},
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
  static std::vector<Vec3> Corners(const SceneObject& body) {
    std::vector<Vec3> corners;
    const std::span<const Mat4> skin = body.Get<Animator>()->SkinMatrices();
    for (const Ref<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>()) {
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
  static Depths DeepestOf(const SceneObject& body, const Agent& killer) {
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

  void Lay(Agent& victim, const Vec3& toward, Ending ending) {
    if (ending == Ending::Felled) {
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

  /// The body that a critical blow cuts in that way, once its fall is over; the victim is gone.
  Ref<SceneObject> Cut(Agent& victim, E_DeadBodyType cut) {
    const Ref<SceneObject> body = Mission::Instance->GetDeadBody(victim, cut);
    Mission::Instance->ReturnHuman(victim.Object());
    if (!body) return nullptr;
    Animator& fall = *body->Get<Animator>();
    RunSeconds(fall.Length(fall.defaultClip) + 0.5f);
    return body;
  }

  /// How deep the cut body of that draw reaches; a missing body fails. Each kind of victim is drawn in turn,
  /// and each cut after all kinds have had one.
  std::optional<Depths> CutDepths(Agent& victim, int draw) {
    const int cuts = static_cast<int>(E_DeadBodyType::Max);
    const auto cut = static_cast<E_DeadBodyType>(draw / std::ssize(CutKinds()) % cuts);
    const Vec3 stood = victim.Position();
    const Ref<SceneObject> body = Cut(victim, cut);
    EXPECT_TRUE(body) << "no cut body of kind " << static_cast<int>(cut);
    if (!body) return Depths{};
    // It falls where the victim stood: turned, or moved no more than 0.9 m either way.
    EXPECT_LE(Length(Flat(body->Position() - stood)), 1.3f);
    const Depths depths = DeepestOf(*body, Hero());
    Mission::Instance->ReturnDeadBody(*body);
    RunSeconds(0.6f);
    return depths;
  }

  /// None where the victim or the killer could not stand.
  std::optional<Depths> Strike(const Face& face, const Blow& blow, E_EnemyType kind, int draw) {
    const Vec3 along = Normalized(Cross(kUp, face.out));
    const Vec3 victim = face.at - face.out * blow.distance + along * blow.offset;
    const Vec3 toward = FromYaw(blow.angle) * face.out;
    if (!CanStand(victim) || !CanStand(victim - toward * blow.killer)) return std::nullopt;
    Hero().Object().SetPosition(victim - toward * blow.killer);
    Hero().Object().SetForward(toward);
    Agent& dying = SpawnDummy(victim, kind);
    RunFrames(3);
    if (blow.ending == Ending::Cut) return CutDepths(dying, draw);
    Depths depths;
    [&] { ASSERT_NO_FATAL_FAILURE(Lay(dying, toward, blow.ending)); }();
    if (!HasFatalFailure()) depths = DeepestOf(dying.Object(), Hero());
    Mission::Instance->ReturnHuman(dying.Object());
    RunFrames(2);
    return depths;
  }

  /// Every blow of the table that ends so, at each face: no vertex of what lies may reach past a face, into a
  /// prop or into the killer, who stands that far behind. The tally of each ending is printed.
  void Survey(std::initializer_list<Ending> endings, std::initializer_list<float> killers) {
    std::map<Ending, Tally> tallies;
    std::string level;
    int count = 0;
    for (const Face& face : kFaces) {
      if (level != face.level) StartQuietLevel(level = face.level);
      const std::optional<RayHit> met = Physics::Linecast(face.at + kUp * 0.3f - face.out * 2.0f,
                                                          face.at + kUp * 0.3f + face.out, kWallLayer);
      ASSERT_TRUE(met && Distance(met->point, face.at + kUp * 0.3f) < 0.05f) << face.name;
      for (const Ending ending : endings) {
        for (const float killer : killers) StrikeAll(face, ending, killer, tallies[ending], count);
      }
    }
    for (const auto& [ending, tally] : tallies)
      fmt::print("{}: {}\n", kEndings[static_cast<int>(ending)], tally.Tell());
  }

  /// Every distance, offset and angle of the table at the face; `count` numbers the blows of the survey.
  void StrikeAll(const Face& face, Ending ending, float killer, Tally& tally, int& count) {
    const std::vector<E_EnemyType> kinds = ending == Ending::Cut ? CutKinds() : kFallingKinds;
    for (const float distance : {0.5f, 0.8f, 1.2f}) {
      for (const float offset : {-0.6f, 0.0f, 0.6f}) {
        for (const float angle : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
          const int draw = count++;
          const Blow blow{distance, offset, angle, ending, killer};
          const std::optional<Depths> struck = Strike(face, blow, kinds[draw % kinds.size()], draw);
          if (!struck) {
            ++tally.skipped;
            continue;
          }
          tally.Add(*struck);
          ExpectClear(face, blow, *struck);
        }
      }
    }
  }

  static void ExpectClear(const Face& face, const Blow& blow, const Depths& depths) {
    EXPECT_LE(std::max({depths.walls, depths.props, depths.killer}), kUnseen)
        << fmt::format("{} {}, {} from it, {} along, at {} degrees, killer {} behind: ", face.name,
                       kEndings[static_cast<int>(blow.ending)], blow.distance, blow.offset, blow.angle,
                       blow.killer)
        << fmt::format("walls {:.2f}, props {:.2f}, killer {:.2f}", depths.walls, depths.props,
                       depths.killer);
  }

  /// The kinds whose cut bodies the level holds.
  static std::vector<E_EnemyType> CutKinds() {
    std::vector<E_EnemyType> kinds;
    for (const DeadHumanCache& cache : Mission::Instance->DeadBodies) {
      if (cache.MaxCount > 0) kinds.push_back(cache.EnemyType);
    }
    return kinds;
  }

  static constexpr const char* kEndings[] = {"killed", "felled", "cut"};
  inline static const std::vector<E_EnemyType> kFallingKinds = {Peasant_Normal, SwordsMan_Normal, Bowman,
                                                                TwoSwordsMan_Normal};
};

TEST_F(LyingFigureTest, AFallenFigureLiesClearOfWallsRailsFencesPropsAndItsKiller) {
  Survey({Ending::Killed, Ending::Felled}, {1.5f});
}

TEST_F(LyingFigureTest, ACutBodyLiesClearOfWallsRailsFencesPropsAndItsKiller) {
  // A critical blow lands at close reach, or at a long blade's.
  Survey({Ending::Cut}, {1.0f, 1.5f});
}

}  // namespace
}  // namespace fb::test
