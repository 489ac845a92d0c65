/*
 * Walks a capsule over, against and out of scenery, and checks where it ends up and which contacts
 * it reports. Scenery is built as scene text from boxes, platforms and ramps; Build adds the floor
 * and the hero. Most walks go through Step, which lifts the character and presses it down again,
 * so that ground is probed at each step. Expected places are worked out from the shapes' sizes
 * plus the skin.
 */
#include "platform/physics/character_controller.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

// The gap kept to whatever is touched: feet at rest on a floor at height 0 are at y = kSkin.
constexpr float kSkin = CharacterController::kSkin;

std::string Box(std::string_view name, Vec3 at, Vec3 size, float yaw = 0) {
  return fmt::format("{}: {{at: [{}, {}, {}], turn: {}, BoxCollider: {{size: [{}, {}, {}]}}}}\n", name, at.x,
                     at.y, at.z, yaw, size.x, size.y, size.z);
}

/// Its top begins at this z and height, and runs on for 20.
std::string Platform(float z, float top) { return Box("Platform", {0, top - 2, z + 10}, {20, 4, 20}); }

/// From the floor at z = 2 up to a platform 1 high, with `lip` more to climb at the top.
std::string Ramp(float degrees, float lip = 0) {
  // The slope's length for a rise of 1: at 30 degrees it is 2, and the platform begins 1 / tan 30
  // = 1.73 further on, at z = 3.73. The box's centre is shifted so that the lower edge of its top
  // face lies on the object's origin, about which it turns. The angle is negated because a
  // positive pitch tips forward downwards.
  const float length = 1 / std::sin(Radians(degrees));
  return fmt::format(
             "Ramp: {{at: [0, 0, 2], turn: [{}, 0, 0], BoxCollider: {{center: [0, -0.5, {}], size: [20, 1, "
             "{}]}}}}\n",
             -degrees, length / 2, length) +
         Platform(2 + 1 / std::tan(Radians(degrees)), 1 + lip);
}

class ControllerTest : public EngineTest {
 protected:
  /// The floor ends at z = 2.
  void Build(const std::string& scenery, float radius = 0.4f) {
    // The floor's top is at height 0. The hero's centre is at half its height, so its position is
    // that of its feet: radius 0.4 gives a height of 1.8 and a centre at 0.9.
    LoadObjects(Box("Floor", {0, -0.5f, -8}, {40, 1, 20}) + scenery +
                fmt::format("Hero: {{CharacterController: {{radius: {}, height: {}, center: [0, {}, 0]}}}}",
                            radius, 4.5f * radius, 2.25f * radius));
    RunFrames();
  }

  static CharacterController& Hero() { return Get<CharacterController>("Hero"); }
  static Vec3 Feet() { return Find("Hero").Position(); }

  /// As the movement states do it: lifted a little, then pressed down hard.
  static ContactFlags Step(const Vec3& step, CharacterController& character = Hero()) {
    // The lift is set directly, without a sweep. The move then reaches 49/60, about 0.82, below
    // the starting height, far enough to find the ground again after a step down of 0.3.
    character.Object().SetPosition(character.Object().Position() + kUp / 60.0f);
    return character.Move(step + kDown * 50.0f / 60.0f);
  }

  /// `below` holds when every step had ground, `sides` when any was blocked.
  static ContactFlags Walk(const Vec3& way, float pace = 0.09f) {
    ContactFlags all{.below = true};
    // Rounded up and then divided evenly, so no step is longer than `pace` and the last one ends
    // exactly on the way's end: a way of 3 at 0.09 takes 34 steps.
    const float steps = std::ceil(Length(way) / pace);
    for (float i = 0; i < steps; ++i) {
      const ContactFlags contact = Step(way / steps);
      all = {all.sides || contact.sides, all.below && contact.below};
    }
    return all;
  }
};

TEST_F(ControllerTest, WalkableGroundGivesNoSideContactUpOrDown) {
  // `top` is the height of the ground at the end of the way out. The cases go up to the limits, a
  // step of 0.3 and a slope of 45 degrees; the next test starts just beyond them. The stairs rise
  // by 0.25 three times.
  const struct {
    const char* name;
    std::string scenery;
    float top;
  } kCases[] = {
      {"seam", Platform(2, 0), 0},
      {"overlapping seam", Platform(1.5f, 0.01f), 0.01f},
      {"crack", Platform(2.1f, 0), 0},
      {"kerb", Platform(2, 0.1f), 0.1f},
      {"highest step", Platform(2, 0.3f), 0.3f},
      {"step down", Platform(2, -0.3f), -0.3f},
      {"stairs", Box("A", {0, 0, 3}, {20, 0.5f, 2}) + Box("B", {0, 0, 3.5f}, {20, 1, 1}) + Platform(4, 0.75f),
       0.75f},
      {"gentle ramp", Ramp(15), 1},
      {"ramp", Ramp(30), 1},
      {"steepest ramp", Ramp(45), 1},
      {"ramp that ends short", Ramp(25, 0.1f), 1.1f},
      {"ramp that stands proud", Ramp(25, -0.1f), 0.9f}};
  for (const auto& ground : kCases) {
    for (const float radius : {0.3f, 0.4f, 1.0f}) {
      for (const float pace : {0.025f, 0.09f, 0.45f}) {
        SCOPED_TRACE(fmt::format("{}, radius {}, pace {}", ground.name, radius, pace));
        Build(ground.scenery, radius);
        // Out on a slant, then back from there to the start, so that each edge is crossed both up
        // and down.
        for (const auto& [way, end] :
             {std::pair(Vec3(3, 0, 8), Vec3(3, ground.top, 8)), {Vec3(-3, 0, -8), kZero}}) {
          const ContactFlags contact = Walk(way, pace);
          EXPECT_TRUE(contact.below && !contact.sides);
          // Contacts alone would not show a character that was slowed or slid aside; its place
          // does.
          EXPECT_LT(Distance(Feet(), end + kUp * kSkin), 0.01f);
        }
      }
    }
  }
}

TEST_F(ControllerTest, WhatIsTooHighOrTooSteepStopsIt) {
  const std::pair<const char*, std::string> kCases[] = {
      {"step", Platform(2, 0.33f)},
      {"ledge", Platform(2, 0.6f)},
      {"thin wall", Platform(2, 0) + Box("Wall", {0, 1, 2}, {20, 2, 0.02f})},
      {"beam at the head", Platform(2, 0) + Box("Beam", {0, 1.5f, 2.1f}, {20, 0.2f, 0.2f})},
      {"slope", Ramp(50)},
      {"cliff", Ramp(75)},
      {"boulder", Platform(2, 0) + "Boulder: {at: [0, 0.8, 3], SphereCollider: {radius: 1}}\n"},
      {"character", Platform(2, 0) + "Other: {at: [0, 0, 2], CharacterController: {}}\n"}};
  for (const auto& [name, scenery] : kCases) {
    for (const float radius : {0.4f, 1.0f}) {
      // A pace of 3 covers the whole way in one step, which would jump the wall 0.02 thick if only
      // the end of the move were tested.
      for (const float pace : {0.025f, 0.09f, 3.0f}) {
        SCOPED_TRACE(fmt::format("{}, radius {}, pace {}", name, radius, pace));
        Build(scenery, radius);
        EXPECT_TRUE(Walk({0, 0, 3}, pace).sides);
        EXPECT_LT(Feet().z, 2);
        // It must not have climbed part of the way either, although each step lifts it.
        EXPECT_NEAR(Feet().y, kSkin, 0.001f);
      }
    }
  }
}

TEST_F(ControllerTest, SlidesAlongAWallAtItsSkinAndLeavesItFreely) {
  // The boxes meet at x = 1 and share a face at z = 1, so the walk back from x = 4 to -2 passes
  // the seam.
  Build(Box("Left", {-5, 1, 1.5f}, {12, 2, 1}) + Box("Right", {6, 1, 1.5f}, {10, 2, 1}));
  EXPECT_TRUE(Walk({4, 0, 4}).sides);
  EXPECT_LT(Distance(Feet(), {4, kSkin, 1 - 0.4f - kSkin}), 0.01f);
  EXPECT_FALSE(Walk({-6, 0, 0}).sides) << "along the wall and its seam";
  EXPECT_FALSE(Walk({0, 0, -1}).sides);
}

TEST_F(ControllerTest, ComesToRestInCorners) {
  for (const float halfAngle : {10.0f, 25.0f, 45.0f, 70.0f}) {
    SCOPED_TRACE(halfAngle);
    // The walls cross at z = 1 and open towards the hero like a V.
    Build(Box("Left", {0, 1, 1}, {0.2f, 2, 20}, halfAngle) +
          Box("Right", {0, 1, 1}, {0.2f, 2, 20}, -halfAngle));
    // Slightly off the middle, so that it meets one wall before the other.
    Find("Hero").SetPosition({0.1f, 0, -5});
    Walk({0, 0, 10});
    const Vec3 rest = Feet();
    // The capsule's axis stays 0.52 from each wall's middle plane: radius 0.4, skin 0.02 and half
    // the wall's thickness, 0.1. At 10 degrees that stops it 0.52 / sin 10 = 3 before the
    // crossing.
    EXPECT_NEAR(rest.z, 1 - 0.52f / std::sin(Radians(halfAngle)), 0.1f);
    for (int i = 0; i < 20; ++i) {
      EXPECT_TRUE(Step({0, 0, 0.09f}).sides);
      EXPECT_LT(Distance(Feet(), rest), 0.003f);
    }
  }
}

TEST_F(ControllerTest, StandsStillOnASlopeAndFallsOffAnEdge) {
  Build(Ramp(40));
  Walk({0, 0, 2.6f});
  const Vec3 rest = Feet();
  // Each empty step still lifts and presses down; even a tiny slide downhill would add up over 100
  // of them.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(!Step(kZero).sides && Hero().IsGrounded());
  EXPECT_LT(Distance(Feet(), rest), 1e-4f);
  // The floor reaches only to x = 20. With nothing below, the whole move of 1 is made and no skin
  // is added.
  Find("Hero").SetPosition({30, 0, 0});
  EXPECT_FALSE(Hero().Move(kDown).Any());
  EXPECT_FALSE(Hero().IsGrounded());
  EXPECT_NEAR(Feet().y, -1, 1e-4f);
}

TEST_F(ControllerTest, PushesItselfOutOfWallsFloorsAndHeads) {
  Build(Box("Wall", {5, 1, 0}, {1, 2, 4}) + "Other: {at: [-5, 0, 0], CharacterController: {}}\n");
  // Start and rest. The wall's face is at 4.5, so the hero is pushed back to 4.5 - 0.4 - 0.02 =
  // 4.08. Feet sunk into the floor come up to its top. Dropped on the other's head, it slides off
  // and stands 0.4 + 0.4 + 0.02 = 0.82 beside it.
  const std::pair<Vec3, Vec3> kCases[] = {
      {{4.6f, 0, 0}, {4.08f, 0, 0}}, {{0, -0.7f, 0}, kZero}, {{-5, 3, 0}, {-4.18f, 0, 0}}};
  for (const auto& [put, rest] : kCases) {
    Find("Hero").SetPosition(put);
    for (int i = 0; i < 6; ++i) Step(kZero);
    EXPECT_LT(Distance(Feet(), rest + kUp * kSkin), 0.01f) << put.x;
  }
}

TEST_F(ControllerTest, SwitchesLetOthersPassAndStopItsOwnMoves) {
  Build("Other: {at: [0, 0, -2], CharacterController: {}}\n");
  Get<CharacterController>("Other").detectCollisions = false;
  EXPECT_FALSE(Walk({0, 0, -4}).sides);
  const Vec3 before = Feet();
  Hero().SetEnabled(false);
  EXPECT_FALSE(Hero().Move({1, -1, 0}).Any());
  EXPECT_EQ(Feet(), before);
}

TEST_F(ControllerTest, ACrowdSqueezesNobodyThroughAThinWall) {
  // Two thin walls that cross at z = -1. The twelve others all start in one spot behind them and
  // press towards the origin on the far side.
  std::string scenery = Box("A", {0, 1, -1}, {9, 2, 0.05f}, 30) + Box("B", {0, 1, -1}, {9, 2, 0.05f}, -30);
  for (int i = 0; i < 12; ++i)
    scenery += fmt::format("C{}: {{at: [0, 0, -4], CharacterController: {{}}}}\n", i);
  Build(scenery);
  Find("Hero").SetPosition({0, 0, -2});
  // A fixed seed, so that a failure comes back in the same frame.
  RandomSource random(3);
  for (int frame = 0; frame < 300; ++frame) {
    for (const Ref<CharacterController>& each : World::FindAll<CharacterController>()) {
      const Vec3 from = each->Object().Position();
      Step(Normalized(Flat(-from)) * random.Float(0, 0.4f), *each);
      ASSERT_FALSE(Physics::OverlapsSolid(each->WorldCenter(), 0.25f)) << frame;
      // The line from the old place to the new one catches a character that got through a wall
      // within a single step and now overlaps nothing.
      ASSERT_FALSE(Physics::Linecast(from + kUp, each->WorldCenter())) << frame;
      ASSERT_NEAR(each->Object().Position().y, kSkin, 0.001f);
    }
  }
}

TEST_F(ControllerTest, ARaftCarriesItOnceWhetherStandingWalkingOrAsItsChild) {
  // In one second the raft moves 6 to the right and 1 up. The floor ends well before it, so
  // nothing else can hold the hero.
  AddDocument("raft.clips", "sail: {at: {0: [0, 0, 10], 1: [6, 1, 10]}}");
  for (const std::string way : {"standing", "walking", "child"}) {
    Build(
        "Raft: {at: [0, 0, 10], BoxCollider: {center: [0, -0.5, 0], size: [4, 1, 4]}, Animator: {clips: "
        "raft}}\n");
    Find("Hero").SetPosition({0, 0, 10});
    Step(kZero);
    // A child is moved by its parent already; carried as a rider as well, it would end at x = 12.
    if (way == "child") Find("Hero").SetParent(&Find("Raft"));
    Get<Animator>("Raft").Play("sail");
    for (int i = 0; i < 70; ++i) {
      if (way != "standing") Step({0, 0, 0.01f});
      RunFrames();
      ASSERT_TRUE(Hero().IsGrounded()) << way;
    }
    // Its own 70 steps of 0.01 add 0.7 to the raft's movement; standing, it adds nothing.
    EXPECT_LT(Distance(Feet(), {6, 1 + kSkin, way == "standing" ? 10 : 10.7f}), 0.01f) << way;
  }
}

}  // namespace
}  // namespace fb::test
