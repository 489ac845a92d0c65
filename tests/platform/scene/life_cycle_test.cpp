/*
 * Records the order in which components are created, enabled, started, stepped and destroyed, and
 * checks it against exact lists. Probes write a line for each of these steps, and TakeTrace
 * returns the lines since the last call, so some tests call it just to drop the earlier ones. Hook
 * runs code inside a probe's step, which lets a test change the world in mid-frame. The later
 * tests cover scaled time, signals, references, overrides and parenting.
 */
#include "platform/input/input.h"
#include "platform/scene/object_template.h"
#include "probe.h"

namespace fb::test {
namespace {

using testing::ElementsAre;
using LifeCycle = ProbeTest;

TEST_F(LifeCycle, CreatesInFileOrderAndStartsBeforeTheFirstStep) {
  LoadObjects("{A: {Probe: {other: C}}, B: {Probe: {enabled: false}}, C: {active: false, Probe: }}");
  // B is disabled and so is created but not enabled; C is inactive and gets neither, though A's
  // reference to it already holds.
  EXPECT_THAT(TakeTrace(), ElementsAre("A created", "A enabled", "B created"));
  EXPECT_EQ(Get<Probe>("A").other, &Get<Probe>("C"));

  Hook("A", "frame", [] { Find("C").SetActive(true); });
  RunFrames();
  // Activating C creates and enables it within A's step, but its start and first step wait for the
  // next frame.
  EXPECT_THAT(TakeTrace(), ElementsAre("A started", "A frame", "C created", "C enabled", "A after"));
  RunFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("C started", "A frame", "C frame", "A after", "C after"));
}

TEST_F(LifeCycle, WithChildrenSetsEveryOwnFlag) {
  LoadObjects("A: {children: {B: {children: {C: }}}}");
  Find("A").SetActive(false);
  EXPECT_TRUE(Find("C").IsActiveSelf());
  EXPECT_FALSE(Find("C").IsActive());
  // Unlike SetActive, this clears the flag of each object below as well, so switching A on again
  // does not bring C back.
  Find("A").SetActiveWithChildren(false);
  Find("A").SetActive(true);
  EXPECT_FALSE(Find("C").IsActiveSelf());
}

TEST_F(LifeCycle, ACopyIsCreatedInsideTheCallAtItsPlace) {
  AddDocument("things/Crate.object", "{Probe: {other: Lid}, children: {Lid: {at: [0, 1, 0], Probe: }}}");
  SceneObject& copy = Assets::Load<ObjectTemplate>("things/Crate")->Instantiate({2, 0, 0}, kNoRotation);
  // No frame has run, so these lines come from within Instantiate.
  EXPECT_THAT(TakeTrace(), ElementsAre("Crate created", "Crate enabled", "Lid created", "Lid enabled"));
  EXPECT_EQ(copy.Get<Probe>()->other->Object().Position(), Vec3(2, 1, 0));
  EXPECT_EQ(Assets::Load<ObjectTemplate>("things/Missing"), nullptr);
}

TEST_F(LifeCycle, AHandleEmptiesWithItsTargetAndGoingThroughItIsOnlyAnExceptionLine) {
  LoadObjects("{A: {Probe: {other: B}}, B: {Probe: }, C: {Probe: }}");
  Probe& holder = Get<Probe>("A");
  Find("B").Destroy();
  // Destruction takes effect with the frame, so the handle still holds until then.
  EXPECT_TRUE(holder.other);
  RunFrames();
  // A new probe made after the old one is gone must not be taken for it by the old handle.
  SceneObject::Create("Tenant").Add<Probe>();
  EXPECT_FALSE(holder.other);

  Hook("A", "frame", [&] { holder.other->Ping(); });
  TakeTrace();
  RunFrames();
  EXPECT_EQ(Logged(LogLevel::Exception, "empty reference to Probe"), 1);
  // The exception ends only A's step; C still gets its own in that frame.
  EXPECT_THAT(TakeTrace(), testing::Contains("C frame"));
}

TEST_F(LifeCycle, TheOutgoingSceneGetsNoFurtherStepsAndKeptObjectsStay) {
  LoadObjects("{A: {Probe: }, B: {Probe: }, Kept: {Probe: }}");
  Find("Kept").KeepAcrossScenes();
  // Lets time pass first, so that the zero below shows a reset.
  RunFrames(30);
  AddDocument("scenes/test.scene", "New: {Probe: }");
  Hook("A", "frame", [] { Scenes::Load("TEST"); });
  TakeTrace();
  RunFrames();
  // The load is asked for in A's step, so B gets no step and A no second one, while the kept
  // object finishes its frame. The old objects are all disabled before the first is destroyed, and
  // only then does the new scene arrive.
  EXPECT_THAT(TakeTrace(), ElementsAre("A frame", "Kept frame", "Kept after", "A disabled", "B disabled",
                                       "A destroyed", "B destroyed", "New created", "New enabled"));
  EXPECT_EQ(Time::SinceLevelLoad(), 0);
  EXPECT_EQ(Scenes::CurrentName(), "test");

  // A scene that does not exist costs one error line and leaves the present one in place.
  Scenes::Load("nowhere");
  RunFrames();
  EXPECT_EQ(Logged(LogLevel::Error, "nowhere"), 1);
  EXPECT_TRUE(World::Find("New"));
}

TEST_F(LifeCycle, AnArrivingSceneStartsBeforeItsButtonsArePressed) {
  LoadObjects("Old: {Probe: }");
  AddDocument("scenes/test.scene", R"(
    Screen: {Canvas: , children: {Go: {Widget: {size: 100}, Button: {onPress: ". Ping"}, Probe: }}})");
  Scenes::Load("test");
  RunFrames();
  TakeTrace();
  // The touch falls on the middle of the screen, where the button is, in the new scene's first
  // full frame.
  Input::Feed(0, TouchPhase::Began, Vec2(Screen::Width(), Screen::Height()) / 2.f);
  RunFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("Go started", "Go ping", "Go frame", "Go after"));
}

TEST_F(LifeCycle, ABackgroundLoadWaitsForItsActivation) {
  LoadObjects("Old: {Probe: }");
  AddDocument("scenes/test.scene", "New: {Probe: }");
  const Ref<BackgroundLoad> load = Scenes::LoadInBackground("test");
  RunFrames(3);
  EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
  RunSeconds(2);
  // Loading stops at 0.9 for as long as activation is not allowed.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(World::Find("New"));
  load->allowActivation = true;
  RunFrames();
  // The handle to the load empties once the scene has taken over.
  EXPECT_FALSE(load || World::Find("Old"));
  EXPECT_TRUE(World::Find("New"));
}

TEST_F(LifeCycle, PhysicsStepsFollowScaledTime) {
  LoadObjects("A: {Probe: }");
  for (const auto& [scale, steps] : {std::pair{1.0f, 50}, {0.5f, 25}, {0.0f, 0}}) {
    Time::SetScale(scale);
    RunSeconds(1);
    // There are 50 steps to a second of scaled time, so half speed gives 25. One step more or less
    // may fall at the edge, but a scale of 0 must give none. The exchange clears the count for the
    // next case.
    EXPECT_NEAR(std::exchange(Get<Probe>("A").physicsSteps, 0), steps, scale > 0 ? 1 : 0);
  }
}

TEST_F(LifeCycle, HandlersReachEveryComponentOfOneObjectWithTheirArguments) {
  LoadObjects(R"(
A: {Probe: {signal: [B Add 5, B Meet A, Child SetActive false]}}
B: {Probe: , Probe#2: {number: 1}, children: {Child: {Probe: }}})");
  Get<Probe>("A").signal.Fire();
  const auto probes = Find("B").GetAllInChildren<Probe>();
  // Both probes on B get the 5, giving 0 + 5 and 1 + 5, while the child's stays 0. The child is
  // listed although it is inactive by now.
  EXPECT_THAT((std::vector{probes[0]->number, probes[1]->number, probes[2]->number}), ElementsAre(5, 6, 0));
  EXPECT_EQ(probes[0]->other, &Get<Probe>("A"));
  EXPECT_FALSE(Find("Child").IsActive());
}

TEST_F(LifeCycle, AReferenceTakesTheNearestObjectOfItsName) {
  LoadObjects(R"(
Far: {children: {Mark: {Probe: {number: 1}}}}
Near: {children: {Mark: {Probe: {number: 2}}, A: {Probe: {other: Mark}}, B: {Probe: {other: /Far/Mark}}}})");
  EXPECT_EQ(Get<Probe>("A").other->number, 2);
  EXPECT_EQ(Get<Probe>("B").other->number, 1);
}

TEST_F(LifeCycle, AnOverrideBeatsTheSceneValue) {
  // Has to be set before Relaunch, so that the new engine starts with it.
  options.overrides = {"Probe.number=7"};
  Relaunch();
  LoadObjects("A: {Probe: {number: 1}}");
  EXPECT_EQ(Get<Probe>("A").number, 7);
}

TEST_F(LifeCycle, ReparentingKeepsThePlaceAndNothingBrokenReachesIt) {
  LoadObjects("{A: {at: [1, 0, 0], turn: 90, scale: 2}, B: {at: [3, 0, 0]}}");
  SceneObject& object = Find("B");
  object.SetParent(&Find("A"));
  // B is 2 along the world's x from A. A's quarter turn makes that its forward direction, and its
  // scale of 2 halves the distance, hence (0, 0, 1).
  EXPECT_LT(Distance(object.LocalPosition(), {0, 0, 1}), 1e-5f);
  // Values that are not numbers and a direction without length are ignored, so the earlier place
  // and direction remain.
  object.SetPosition({NAN, 0, 0});
  object.SetRotation({NAN, 0, 0, 0});
  object.SetForward(kZero);
  EXPECT_LT(Distance(object.Position(), {3, 0, 0}), 1e-5f);
  EXPECT_LT(Angle(object.Forward(), kForward), 0.01f);
}

}  // namespace
}  // namespace fb::test
