/*
 * Walks a figure through a physics course loaded from a fixture, under both display modes, and
 * then has the engine draw the result. ShowBox gives the course its visible faces from the
 * colliders' sizes, so what is drawn matches what is walked on. The walk ends when the figure
 * enters a trigger and starts the bell's sound; its place and the picture are checked after that.
 */
#include <cstdlib>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

class Stroller : public Component {
 public:
  void WhenStarted() override { Object().Get<Animator>()->Play("walk"); }
  void EveryFrame() override {
    // Both speeds are per second, 1.5 ahead and 3 down, so Delta keeps the walk independent of the
    // frame rate.
    Object().Get<CharacterController>()->Move((Object().Forward() * 1.5f + kDown * 3.0f) * Time::Delta());
  }
  void WhenTriggerEntered(Collider& other) override { other.Object().Get<AudioSource>()->Play(); }
};

/// The top and the front of its box, which is all that the camera sees.
void ShowBox(SceneObject& object, const Color& color) {
  Mesh& mesh = object.Add<MeshRenderer>().DynamicMesh();
  const Vec3 half = object.Get<BoxCollider>()->size / 2.0f;
  for (const auto& [normal, up] : {std::pair(kUp, kForward), std::pair(-kForward, kUp)}) {
    // The indices go in before the corners, while the vertex count is still the number of this
    // face's first corner: in an empty mesh 0 for the top and 4 for the front.
    for (const int corner : {0, 1, 2, 0, 2, 3})
      mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()) + corner);
    for (const Vec3& corner : {-kRight - up, -kRight + up, kRight + up, kRight - up}) {
      mesh.vertices.push_back((normal + corner) * half);
      mesh.normals.push_back(normal);
      mesh.colors.push_back(color);
    }
  }
  mesh.MarkChanged();
}

class ProvingGroundTest : public EngineTest, public testing::WithParamInterface<DisplayMode> {
 protected:
  void SetUp() override {
    // A desktop's own window when there is one.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Relaunch has to come last, since the new engine is to start with this display mode.
    options.display = GetParam();
    Relaunch();
  }
};

TEST_P(ProvingGroundTest, AFigureWalksUpTheRampAndAlongTheWallAndRingsTheBell) {
  LoadObjects("use: ../tests/fixtures/proving_ground");
  ShowBox(Find("Floor"), {0.4f, 0.6f, 0.3f});
  for (const char* stone : {"Ramp", "Terrace", "Wall"}) ShowBox(Find(stone), {0.7f, 0.68f, 0.6f});
  Find("Figure").Add<Stroller>();
  ASSERT_TRUE(RunUntil([] { return Get<AudioSource>("Bell").IsPlaying(); }, 12));
  EXPECT_NEAR(Find("Figure").Position().y, 1, 0.05f);
  EXPECT_NEAR(Find("Figure").Position().z, 1.1f, 0.05f);

  RunFrames(1, true);
  RunningEngine().SaveScreenshot(scratch.Path() / "ground.png");
  EXPECT_GT(RunningEngine().Statistics().triangles, 1000);
  EXPECT_GT(std::filesystem::file_size(scratch.Path() / "ground.png"), 10'000u);
}

INSTANTIATE_TEST_SUITE_P(Displays, ProvingGroundTest,
                         testing::Values(DisplayMode::None, DisplayMode::Window));

}  // namespace
}  // namespace fb::test
