/*
 * Times one frame of a crowd of animated bodies that walk in circles on a walled floor. Crowd
 * builds the floor and one shared figure, places the walkers on a square grid, lets the scene run
 * for a while and then measures frames. A walker turns, moves through its controller, probes the
 * floor below it and now and then fades between two clips. Frames without floor under a walker add
 * up in a static counter, and a count above zero turns the result into an error.
 */
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "support.h"

namespace fb::bench {
namespace {

constexpr int kBones = 20, kKeys = 30;
/// Near enough for neighbours to get in each other's way.
constexpr float kSpacing = 2.5f;

/// Every bone moves and turns.
Clip SwayingClip(std::string name, const Vec3& axis) {
  Clip clip{.name = std::move(name), .length = 1, .wrap = WrapMode::Loop};
  for (int bone = 0; bone < kBones; ++bone) {
    Track moves{.channel = Track::Channel::Position, .bone = bone};
    Track turns{.channel = Track::Channel::Rotation, .bone = bone};
    for (int key = 0; key < kKeys; ++key) {
      // Keys run from 0 to exactly 1, the clip's length, so the sine ends where it began and the
      // loop has no jump. Adding the bone number shifts the phase by one radian a bone.
      const float time = key / (kKeys - 1.0f), sway = std::sin(2 * kPi * time + bone);
      moves.times.push_back(time);
      moves.values.emplace_back(kUp * 0.1f + axis * (0.02f * sway), 0);
      turns.times.push_back(time);
      turns.values.push_back(AsKey(AngleAxis(30 * sway, axis)));
    }
    clip.tracks.insert(clip.tracks.end(), {moves, turns});
  }
  return clip;
}

Asset<ClipSet> Figure() {
  auto figure = std::make_shared<ClipSet>();
  // Builds a binary tree with parents before children: bone 0 gets -1 and is the root, 1 and 2 get
  // 0, 3 and 4 get 1.
  for (int bone = 0; bone < kBones; ++bone) figure->bones.push_back({.parent = (bone + 1) / 2 - 1});
  figure->clips = {SwayingClip("walk", kRight), SwayingClip("run", kForward)};
  return figure;
}

class Walker : public Component {
 public:
  void EveryFrame() override {
    constexpr float kSpeed = 3, kDegreesAFrame = 2, kFallSpeed = 50;
    Object().Rotate({0, kDegreesAFrame, 0});
    controller->Move((Object().Forward() * kSpeed + kDown * kFallSpeed) * Time::Delta());
    // The ray starts one unit above the position, so it reaches four below it.
    if (!Physics::Raycast({Object().Position() + kUp, kDown}, 5)) ++framesOffTheFloor;
    // The count starts at the walker's number, so neighbours fade on different frames and the cost
    // of fading is spread out.
    if (++frame % Time::kFramesPerSecond == 0)
      animator->CrossFade(animator->IsPlaying("walk") ? "run" : "walk", 0.25f);
  }
  /// Nothing draws it, and bones are posed only when asked for.
  void AfterFrame() override { benchmark::DoNotOptimize(animator->SkinMatrices().data()); }

  static inline long framesOffTheFloor = 0;
  Ref<CharacterController> controller;
  Ref<Animator> animator;
  int frame = 0;
};

void AddBox(const Vec3& center, const Vec3& size) {
  SceneObject& box = SceneObject::Create("Box");
  box.SetPosition(center);
  box.SetLocalScale(size);
  box.Add<BoxCollider>();
}

void AddWalledFloor(float width) {
  AddBox(kDown * 0.5f, {width, 1, width});
  for (const float side : {-width / 2, width / 2}) {
    AddBox({side, 1.5f, 0}, {1, 3, width});
    AddBox({0, 1.5f, side}, {width, 3, 1});
  }
}

void AddWalker(int number, const Vec3& position, const Asset<ClipSet>& figure) {
  SceneObject& object = SceneObject::Create("Walker");
  object.SetPosition(position);
  object.SetRotation(FromYaw(137.0f * number));
  Walker& walker = object.Add<Walker>();
  walker.frame = number;
  walker.controller = &object.Add<CharacterController>();
  walker.animator = &object.Add<Animator>();
  walker.animator->clips = {figure};
  walker.animator->Play("walk");
}

void Crowd(benchmark::State& state) {
  Run run;
  const int count = static_cast<int>(state.range(0)), row = static_cast<int>(std::ceil(std::sqrt(count)));
  const Asset<ClipSet> figure = Figure();
  const float middle = (row - 1) / 2.0f;
  AddWalledFloor(kSpacing * (row + 1));
  for (int i = 0; i < count; ++i)
    AddWalker(i, Vec3(i % row - middle, 0, i / row - middle) * kSpacing, figure);
  run.RunFrames(5 * Time::kFramesPerSecond);
  Measure(state, [&] { run.RunFrames(); });
  // The counter is static and outlives the run, so it is read and zeroed together; otherwise one
  // failure would spoil the crowd sizes timed after it.
  if (std::exchange(Walker::framesOffTheFloor, 0) > 0) state.SkipWithError("a walker left the floor");
}

BENCHMARK(Crowd)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb::bench
