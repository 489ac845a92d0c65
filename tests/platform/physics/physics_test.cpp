/*
 * Checks triggers, casts, presses and rigid bodies in small scenes written as text. A Witness
 * component logs each event it receives in one shared list, and Seen runs a few frames and then
 * takes that list, so each expectation covers only what happened since the last. Casts are
 * compared by the name of the object they hit.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component_registry.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Witness : public Component {
 public:
  // Shared by all witnesses, so that it shows the order of events across objects. It outlives a
  // test, which is why the fixture clears it.
  static inline std::vector<std::string> seen;

  void Describe(Description& d) override { d.Field("leaves", leaves); }
  void WhenTriggerEntered(Collider& other) override {
    seen.push_back(Object().name + " meets " + other.Object().name);
    // Leaves the scene from inside the callback, while other volumes may still be waiting for
    // their turn.
    if (leaves) Scenes::Load("test");
  }
  void WhenTriggerLeft(Collider& other) override {
    seen.push_back(Object().name + " loses " + other.Object().name);
  }
  void WhenPressed() override { seen.push_back(Object().name + " pressed"); }

  bool leaves = false;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    // The type must be registered before a scene's text can name it.
    ComponentRegistry::Add<Witness>();
    Witness::seen.clear();
  }

  std::vector<std::string> Seen() {
    RunFrames(3);
    // Takes the log and leaves it empty for the next call.
    return std::exchange(Witness::seen, {});
  }

  static std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->Object().name : "";
  }
};

TEST_F(PhysicsTest, TriggersTellBothSidesOfEntriesAndExits) {
  LoadObjects(R"(
    Hero: {CharacterController: {}, Witness: {}}
    Gate: {at: [0, 1, 5], BoxCollider: {size: 2, trigger: true}, Witness: {enabled: false}})");
  // The gate begins at z = 4. With a radius of 0.4 the hero's front is at 3.95, just outside; the
  // move of 0.1 takes it to 4.05. The gate is told before its visitor, though it comes later in
  // the file, and even though its witness is disabled.
  Find("Hero").SetPosition({0, 0, 3.55f});
  EXPECT_THAT(Seen(), IsEmpty());
  EXPECT_FALSE(Get<CharacterController>("Hero").Move({0, 0, 0.1f}).sides);
  EXPECT_THAT(Seen(), ElementsAre("Gate meets Hero", "Hero meets Gate"));
  Find("Hero").SetPosition(kZero);
  EXPECT_THAT(Seen(), ElementsAre("Gate loses Hero", "Hero loses Gate"));
  // Being put inside counts as entering, just as walking in does. Staying there, as the next check
  // shows, is not reported again.
  Find("Hero").SetPosition({0, 0, 5});
  EXPECT_THAT(Seen(), ElementsAre("Gate meets Hero", "Hero meets Gate"));
  EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(PhysicsTest, AVolumeSwitchedOnAroundACharacterIsEnteredAndOneSwitchedOffIsNotLeft) {
  LoadObjects(R"(
    Hero: {CharacterController: {}}
    Ring: {active: false, SphereCollider: {radius: 3, trigger: true}, Witness: {}})");
  EXPECT_THAT(Seen(), IsEmpty());
  Find("Ring").SetActive(true);
  EXPECT_THAT(Seen(), ElementsAre("Ring meets Hero"));
  // Off and on again with no frame between: no exit is reported, but the hero is entered anew.
  Find("Ring").SetActive(false);
  Find("Ring").SetActive(true);
  EXPECT_THAT(Seen(), ElementsAre("Ring meets Hero"));
  Get<Collider>("Ring").SetEnabled(false);
  EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(PhysicsTest, VolumesAreEnteredInFileOrderUntilTheSceneIsLeft) {
  LoadObjects(R"(
    A: {at: [1, 0, 0], BoxCollider: {size: 4, trigger: true}, Witness: {}}
    B: {at: [-1, 0, 0], BoxCollider: {size: 4, trigger: true}, Witness: {leaves: true}}
    C: {BoxCollider: {size: 4, trigger: true}, Witness: {}}
    Hero: {CharacterController: {}})");
  // All three volumes hold the hero from the start. B's witness leaves the scene, so C, next in
  // the file, is not told.
  ASSERT_TRUE(RunUntil([] { return !Witness::seen.empty(); }));
  EXPECT_THAT(Witness::seen, ElementsAre("A meets Hero", "B meets Hero"));
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOfTheirLayers) {
  LoadObjects(R"(
    Mist: {at: [0, 6, 0], BoxCollider: {trigger: true}}
    Ball: {at: [0, 4, 0], scale: 2, layer: 12, SphereCollider: {}}
    Hero: {CharacterController: {}}
    Floor: {at: [0, -1, 0], turn: 30, scale: [9, 2, 9], layer: 10, BoxCollider: {}})");
  const Ray down{{0, 10, 0}, kDown};
  const LayerMask ground{1u << 10};
  // The mist's top is at 6.5, above the ball, but it is a trigger and is found only when asked
  // for.
  EXPECT_EQ(NameOf(Physics::Raycast(down, 20, {}, Physics::Triggers::Hit)), "Mist");
  // Scale 2 makes the ball's radius 1, so its top is at 4 + 1 = 5, which is 5 below the ray's
  // start; 4.9 falls just short.
  EXPECT_NEAR(Physics::Raycast(down, 20).value().distance, 5, 1e-4f);
  EXPECT_EQ(NameOf(Physics::Raycast(down, 4.9f)), "");
  // A cast does not hit the solid it starts in. It also passes through the hero, who stands at the
  // origin.
  EXPECT_EQ(NameOf(Physics::Linecast({0, 4, 0}, {0, -1, 0})), "Floor") << "from inside the ball";
  EXPECT_EQ(NameOf(Physics::Raycast({kZero, kDown}, 1)), "Floor") << "from its very surface";
  // The ball is on layer 12, outside the mask, so the ray goes on to the floor's top at height 0.
  const RayHit floor = Physics::Raycast(down, Physics::kUnlimited, ground).value();
  EXPECT_LT(Distance(floor.point, kZero) + Distance(floor.normal, kUp), 1e-4f);

  Find("Ball").SetPosition({20, 0, 0});
  RunFrames();
  EXPECT_EQ(NameOf(Physics::Raycast(down, 20)), "Floor");
  // The ball now begins at x = 19: a sphere of 0.5 reaches 19.1 from 18.6, but only 18.9 from
  // 18.4.
  EXPECT_TRUE(Physics::OverlapsSolid({18.6f, 0, 0}, 0.5f));
  EXPECT_FALSE(Physics::OverlapsSolid({18.4f, 0, 0}, 0.5f));
}

TEST_F(PhysicsTest, AQueryOnlyVolumeMeetsCastsThatTakeTriggersAndNothingElse) {
  LoadObjects(R"(
    Hero: {CharacterController: {}, Witness: {}}
    Roof: {at: [0, 1, 2], BoxCollider: {size: 2, queryOnly: true}, Witness: {}})");
  const auto castAlong = [](float x, Physics::Triggers triggers) {
    return NameOf(Physics::Linecast({x, 1, -5}, {x, 1, 5}, {}, triggers));
  };
  // The roof fills z = 1 to 3 at body height, yet the hero walks into it unblocked, and neither
  // witness hears of it.
  EXPECT_FALSE(Get<CharacterController>("Hero").Move({0, 0, 2}).sides);
  EXPECT_THAT(Seen(), IsEmpty());
  EXPECT_EQ(castAlong(0, Physics::Triggers::Hit), "Roof");
  EXPECT_EQ(castAlong(0, Physics::Triggers::Ignore), "");

  Find("Roof").SetPosition({6, 1, 2});
  RunFrames();
  // The old place must be empty as well: the shape moves and leaves no copy behind.
  EXPECT_EQ(castAlong(0, Physics::Triggers::Hit), "");
  EXPECT_EQ(castAlong(6, Physics::Triggers::Hit), "Roof");
  Get<Collider>("Roof").SetEnabled(false);
  EXPECT_EQ(castAlong(6, Physics::Triggers::Hit), "");
}

TEST_F(PhysicsTest, APressReachesTheShapeOrOutlineUnderIt) {
  LoadObjects(R"(
    Crate: {at: [5, 0, 3], BoxCollider: {}, Witness: {}}
    Province: {at: [0, 0, 3], PolygonCollider: {points: [[0, 0], [2, 0], [2, 2], [1, 0.5], [0, 2]]}, Witness: {}})");
  // The second finger is in the outline's notch: at x = 1 the province is filled only up to y =
  // 0.5, so 1.5 misses and 0.2 hits. A test against its bounding box would report two presses.
  for (const Vec3& finger : {Vec3(5, 0, 0), Vec3(1, 1.5f, 0), Vec3(1, 0.2f, 0)})
    Physics::Press({finger, kForward});
  EXPECT_THAT(Seen(), ElementsAre("Crate pressed", "Province pressed"));
}

TEST_F(PhysicsTest, BodiesArePushedFallAndComeToRestOnTheFloor) {
  LoadObjects(R"(
    Floor: {at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
    Crate: {at: [0, 6, 0], turn: 90, BoxCollider: {}, RigidBody: {mass: 2}}
    Ball: {at: [0, 2, 5], SphereCollider: {radius: 0.25}, RigidBody: {}})");
  // Turned by 90, the crate's own forward is +x. The force acts for one physics step, not for the
  // whole second: 200 on a mass of 2 accelerates by 100, which in about 0.02 s gives a speed of 2.
  Get<RigidBody>("Crate").AddRelativeForce({0, 0, 200});
  RunSeconds(1);
  // After one second that is 2 to the right and half of gravity down, still clear of the floor.
  // The tolerance leaves room for integration in steps.
  EXPECT_LT(Distance(Find("Crate").Position(), Vec3(2, 6, 0) + Physics::kGravity / 2.0f), 0.15f);
  RunSeconds(4);
  // At rest the centres are half the cube's edge and the ball's radius above the floor.
  EXPECT_NEAR(Find("Crate").Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(Find("Ball").Position().y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace fb::test
