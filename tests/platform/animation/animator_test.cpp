/*
 * Drives an Animator over a small door with a Leaf child and a two-bone figure, and checks events,
 * fades, queues, layers and tweens. Clips of the door come from a text document and those of the
 * figure are built in code; both sets sit on the same animator. Events add to the Probe's number,
 * and bone movement is read from the skin matrices. Frames advance only through RunFrames and
 * RunSeconds, so each check belongs to a known moment of the clip.
 */
#include "platform/animation/animator.h"

#include "../scene/probe.h"
#include "platform/animation/tween.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"

namespace fb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A clip of one second that slides one bone from its rest along an axis.
Clip Slide(std::string name, int bone, const Vec3& to) {
  // Two keys: no offset at 0 s and the full offset at 1 s, so halfway through the bone has moved
  // half of it.
  return {.name = std::move(name),
          .length = 1,
          .tracks = {{.bone = bone, .times = {0, 1}, .values = {Vec4(0), Vec4(to, 0)}}}};
}

class AnimatorTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    // The document must exist before LoadObjects, whose Animator names it. The amounts 1, 10 and
    // 100 let one sum tell which events of "count" fired: 11 means the first two, 111 each of them
    // once.
    AddDocument("door.clips", R"(
      count: {events: {0: Add 1, 0.5: Add 10, 1: Add 100}}
      ping: {events: {0.1: Ping, 0.11: Add 1}}
      open:
        Leaf at: {0: [0, 0, 0], 1: [0, 4, 0]}
        Leaf turn: {0: 0, 1: 90, ease: in}
        Leaf active: {0: true, 0.9: false}
        MeshRenderer.tint: {0: black, 1: white}
        MeshRenderer.dissolve: {0: 1, 1: 0})");
    LoadObjects("Door: {Probe: {}, MeshRenderer: {}, Animator: {clips: door}, children: {Leaf: {}}}");
    auto figure = std::make_shared<ClipSet>();
    // The hand hangs from the hip, so its matrix shows the movement of both "step" and "reach".
    figure->bones = {{.name = "hip"}, {.name = "hand", .parent = 0}};
    figure->clips = {Slide("step", 0, kRight), Slide("reach", 1, kUp)};
    Player().clips.push_back(figure);
    RunFrames();
  }

  // Static, like the helpers below, so that lambdas without a capture can call it.
  static Animator& Player() { return Get<Animator>("Door"); }
  // Reading also resets the number, so each check sees only what was added since the one before.
  static int TakeCount() { return std::exchange(Get<Probe>("Door").number, 0); }
  static Vec3 Hand() { return Player().SkinMatrices()[1][3]; }
};

TEST_F(AnimatorTest, EachEventAndTheEndFireOnceAPassAtAnySpeed) {
  // At 60 frames a second, 130 frames of a loop are about 2.17 s: the event at 0 fires three
  // times, those at 0.5 and 1 twice, giving 3 + 20 + 200 = 223. At speed 200 a single frame covers
  // 3.33 s, hence 4 + 30 + 300 = 334 and three ends.
  const struct {
    WrapMode wrap;
    float speed;
    int frames, count, ends;
    bool playsOn;
  } kCases[] = {{WrapMode::Once, 1, 29, 1, 0, true},     {WrapMode::Once, 1, 200, 111, 1, false},
                {WrapMode::Once, 500, 3, 111, 1, false}, {WrapMode::ClampForever, 1, 200, 111, 1, true},
                {WrapMode::Loop, 1, 130, 223, 2, true},  {WrapMode::Loop, 200, 1, 334, 3, true}};
  for (const auto& run : kCases) {
    SCOPED_TRACE(fmt::format("{} at speed {}", EnumName(run.wrap), run.speed));
    int ends = 0;
    ClipState& state = Player().Play("count");
    state.wrap = run.wrap;
    state.speed = run.speed;
    // Refers to this pass's counter, so a clip that plays on must get a new callback before more
    // frames run; the next pass sees to that.
    state.onEnd = [&ends] { ++ends; };
    RunFrames(run.frames);
    EXPECT_EQ(TakeCount(), run.count);
    EXPECT_EQ(ends, run.ends);
    EXPECT_EQ(Player().IsPlaying("count"), run.playsOn);
  }
}

TEST_F(AnimatorTest, AClipThatFadesOutIsSilentAndARestartedOneFiresAgain) {
  Player().Play("count").onEnd = [] { ADD_FAILURE() << "the end of a clip that was fading out"; };
  RunSeconds(0.4f);
  Player().CrossFade("count");
  RunSeconds(0.2f);
  EXPECT_EQ(TakeCount(), 11) << "a cross-fade to itself goes on";
  // The old run stands at 0.6 s and would reach its end within the next 0.45 s, while fading out.
  // Only the new run may count, and it has passed just its event at 0.
  Player().Restart("count", 2);
  RunSeconds(0.45f);
  EXPECT_EQ(TakeCount(), 1);
  Player().CrossFade("step", 2);
  RunSeconds(3);
  EXPECT_EQ(TakeCount(), 0);
}

TEST_F(AnimatorTest, AnEventMayReplaceItsClipOrDestroyItsObject) {
  // At speed 100 one frame passes both 0.1 and 0.11 s. The hook replaces the clip at the first
  // event, so the second must not fire any more.
  Hook("Door", "ping", [] { Player().Play("step"); });
  Player().Play("ping").speed = 100;
  RunFrames(2);
  EXPECT_EQ(TakeCount(), 0);
  EXPECT_TRUE(Player().IsPlaying("step"));

  // The object goes away inside its own animator's event; neither the later event nor the end may
  // follow.
  Hook("Door", "ping", [] { Find("Door").DestroyNow(); });
  Player().Play("ping").onEnd = [] { ADD_FAILURE() << "the end of a destroyed animator's clip"; };
  RunFrames(2);
  EXPECT_FALSE(World::Find("Door"));
}

TEST_F(AnimatorTest, AQueuedClipFollowsAndOnlyUnscaledClipsMoveInAPause) {
  Player().Play("step");
  Player().Queue("reach");
  RunSeconds(0.9f);
  EXPECT_FALSE(Player().IsPlaying("reach"));
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(Player().IsPlaying("step"));
  // The pause left "step" at 0.9 s. Another 0.2 s of unscaled time takes it past its end, and the
  // queued clip starts.
  Player().unscaledTime = true;
  RunSeconds(0.2f);
  EXPECT_TRUE(Player().IsPlaying("reach"));
}

TEST_F(AnimatorTest, AMissingClipIsOneWarningAndChangesNothing) {
  Player().Play("step");
  // A missing clip still gives a state that can be used, with length 0.
  EXPECT_EQ(Player().CrossFade("dance").Length(), 0);
  EXPECT_EQ(Player().Length("dance"), 0);
  EXPECT_EQ(Logged(LogLevel::Warning, "dance"), 1);
  EXPECT_TRUE(Player().IsPlaying("step"));
}

TEST_F(AnimatorTest, TracksDriveObjectsAndFieldsFromTheMomentOfPlay) {
  const MeshRenderer& renderer = Get<MeshRenderer>("Door");
  Player().Sample("open", 0.5f);
  // Sampling sets a pose without playing it, so the values must be the same some frames later.
  RunFrames(5);
  EXPECT_EQ(Find("Leaf").Position(), Vec3(0, 2, 0));
  // The ease makes half the time a quarter of the way: 0.5 * 0.5 * 90 = 22.5 degrees, where an
  // even turn would give 45.
  EXPECT_NEAR(YawOf(Find("Leaf").Rotation()), 22.5f, 1);
  EXPECT_EQ(renderer.tint, Color(0.5f, 0.5f, 0.5f, 1));
  Player().Play("open");
  // No frame has run since Play, so the clip's first values are applied at once, replacing the
  // sampled 0.5.
  EXPECT_EQ(renderer.dissolve, 1);
  RunSeconds(2);
  EXPECT_EQ(renderer.dissolve, 0);
  EXPECT_FALSE(Find("Leaf").IsActive());
}

TEST_F(AnimatorTest, BonesNeverJumpThroughFadesRestartsAndEnds) {
  Player().Play("step");
  Vec3 last = Hand();
  for (int frame = 0; frame < 200; ++frame) {
    // The first restart meets "step" at about 0.83, far more than the 0.11 allowed below if it
    // were cut off. The last comes 5 frames after the one before, in the middle of its fade of 15
    // frames.
    if (frame == 50 || frame == 90 || frame == 95) Player().Restart("reach", 0.25f);
    RunFrames();
    ASSERT_LT(Distance(Hand(), last), 0.11f) << frame;
    last = Hand();
  }
  EXPECT_EQ(last, kUp) << "a finished clip holds its pose";
}

TEST_F(AnimatorTest, AStoppedPoseStaysButIsNotFadedFrom) {
  Player().Play("step");
  RunSeconds(0.5f);
  Player().Stop();
  RunSeconds(0.2f);
  EXPECT_NEAR(Hand().x, 0.5f, 1e-3f);
  Player().CrossFade("reach", 1);
  // Checked without running a frame: the hand is at the start of "reach" at once, though the fade
  // lasts a second, because the stopped pose at 0.5 has no share in it.
  EXPECT_EQ(Hand(), kZero);
}

TEST_F(AnimatorTest, AHigherLayerLiesOverOrAddsToALowerOne) {
  auto figure = std::make_shared<ClipSet>();
  figure->bones = {{.name = "hip"}};
  figure->clips = {Slide("step", 0, kRight), Slide("hop", 0, kUp)};
  for (const auto& [mode, end] : {std::pair(BlendMode::Blend, kUp), {BlendMode::Additive, kUp + kRight}}) {
    // A new figure for each mode, so that no state carries over.
    Animator& animator = SceneObject::Create("Figure").Add<Animator>();
    animator.clips = {figure};
    animator.State("hop").layer = 1;
    animator.Play("hop").blend = mode;
    animator.Play("step");
    // Both clips have ended and hold their last pose: blending shows the higher layer alone,
    // adding gives the sum of the two.
    RunSeconds(1.1f);
    EXPECT_EQ(Vec3(animator.SkinMatrices()[0][3]), end);
  }
}

TEST_F(AnimatorTest, TheCheckFindsMissingClipsEventsAndTargets) {
  ContentCheck check;
  Player().Check(check);
  Player().CheckClip(check, "ping", {"Ping", "Add"});
  EXPECT_THAT(check.complaints, ElementsAre());
  Player().CheckClip(check, "dance");
  // The names must come in the order of their times. "Ping" at 0.1 s precedes "Add" at 0.11 s, so
  // asking for it after "Add" is a complaint.
  Player().CheckClip(check, "ping", {"Add", "Ping"});
  AddDocument("bad.clips", "bad: {Hinge scale: {0: 1}, events: {0: Creak}}");
  Player().clips = {Assets::Load<ClipSet>("bad")};
  Player().Check(check);
  EXPECT_THAT(check.complaints,
              ElementsAre(HasSubstr("dance"), HasSubstr("Ping"), HasSubstr("Hinge"), HasSubstr("Creak")));
}

TEST_F(AnimatorTest, ATweenFollowsItsCurveAndANewOneReplacesIt) {
  SceneObject& leaf = Find("Leaf");
  Tween::MoveAlong(leaf, {{0, 4, 0}, {4, 0, 0}}, 1);
  RunSeconds(0.5f);
  // The first point bends the path and the last ends it. Halfway, the curve is at 0.5 * (0, 4, 0)
  // + 0.25 * (4, 0, 0) = (1, 2, 0).
  EXPECT_LT(Distance(leaf.Position(), {1, 2, 0}), 0.01f);
  Tween::MoveAlong(leaf, {kForward}, 0.2f);
  // Outlasts both tweens; had the first gone on, it would have ended at (4, 0, 0).
  RunSeconds(1);
  EXPECT_LT(Distance(leaf.Position(), kForward), 1e-5f);
}

}  // namespace
}  // namespace fb::test
