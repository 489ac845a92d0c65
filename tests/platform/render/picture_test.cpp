/*
 * Renders small scenes and compares single pixels with the colours they should have. A test loads
 * objects, fills their meshes with squares, calls Shoot and then asks about places in the picture.
 * Places run from -1 to 1 with y upwards, which matches world units under the camera that Load
 * adds. The answers come from the last picture taken, so each change to a scene needs another
 * Shoot before it can be seen.
 */
#include "platform/animation/animator.h"
#include "platform/content/packs.h"
#include "platform/render/canvas_batch.h"
#include "platform/render/highlight.h"
#include "platform/render/immediate.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/video_player.h"
#include "platform/widgets/image.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

constexpr int kSide = 64;
constexpr Color kBlue{0, 0, 1};

/// Red on top and blue below.
Asset<Texture> Flag() {
  // Four rows of one RGBA pixel each, the top row first.
  return std::make_shared<Texture>(
      "flag", IVec2(1, 4),
      std::vector<std::uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
}

/// Sees x and y from -1 to 1, on black.
class PictureTest : public EngineTest {
 protected:
  PictureTest() { options.device.screenSize = {kSide, kSide}; }

  // The camera's line comes first, so the objects must be written as further lines at the top
  // level, not as one braced map.
  void Load(const std::string& objects) {
    LoadObjects("Eye: {at: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 1}}\n" + objects);
  }

  /// It faces the camera.
  static void AddSquare(std::string_view object, float half, float z = 0, const Color& color = kWhite) {
    AddSquare(Get<MeshRenderer>(object).DynamicMesh(), half, z, color);
  }

  // May be called repeatedly on one mesh: the indices start from the present vertex count, so a
  // second square uses 4 to 7. The z is in the object's own space, and a smaller one is nearer to
  // the camera.
  static void AddSquare(Mesh& mesh, float half, float z, const Color& color) {
    for (const int corner : {0, 1, 2, 0, 2, 3})
      mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()) + corner);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      mesh.vertices.emplace_back((uv * 2.f - 1.f) * half, z);
      mesh.uvs.push_back(uv);
      mesh.normals.push_back(-kForward);
      mesh.colors.push_back(color);
    }
    mesh.MarkChanged();
  }

  void Shoot() { picture_ = RunningEngine().Screenshot(); }

  // Turns a place into a pixel, whose rows count from the top: (0.5, 0.4) gives x 1.5 * 32 = 48
  // and y 0.6 * 32 = 19.2, cut to 19. An x of 1 or a y of -1 would give 64, one past the last
  // pixel, so places must stay inside those edges. Shoot must have run before.
  Color At(const Vec2& place) const {
    const IVec2 pixel = (Vec2(place.x, -place.y) + 1.f) * (kSide / 2.f);
    const auto bytes = picture_->Pixels().subspan((pixel.y * kSide + pixel.x) * 4);
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
  }

  testing::AssertionResult Shows(const Vec2& place, const Color& color) const {
    const Color seen = At(place);
    // Leaves room for rounding: a single channel may be off by 7 steps of 255 (0.027) but not by 8
    // (0.031).
    if (glm::distance(seen.AsVector(), color.AsVector()) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "it is " << seen.r << ' ' << seen.g << ' ' << seen.b << ' ' << seen.a;
  }

  // Looks at the red channel alone, so it suits white surfaces on black; pure blue or green would
  // count as black too.
  float ShareOfBlack() const {
    int count = 0;
    for (int i = 0; i < kSide * kSide; ++i) count += picture_->Pixels()[i * 4] == 0;
    return static_cast<float>(count) / (kSide * kSide);
  }

 private:
  Asset<Texture> picture_;
};

// The sun is red and the shade blue, so the colour tells which side of the light the wall is on. A
// vertex alpha of 0 leaves the white wall unshaded. The wall is 5 away, halfway through fog from 0
// to 10, hence half red and half sky. The blended cases mix with a blue sky: half of each for
// alpha, the sum of both for additive.
TEST_F(PictureTest, SurfacesTakeTheColourThatLightFogAndBlendingGive) {
  const struct {
    const char* light;
    const char* material;
    Color vertex, expected;
  } cases[] = {
      {"sunTurn: 0", "{}", kWhite, kRed},
      {"sunTurn: 180", "{}", kWhite, kBlue},
      {"sunTurn: 180", "{}", kWhite.WithAlpha(0), kWhite},
      {"sunTurn: 180", "{shading: unlit, color: 00ff00}", kWhite, kGreen},
      {"fog: [0, 10], sky: 00ff00", "{shading: unlit}", kRed, {0.5f, 0.5f, 0}},
      {"mist: [2, 1], sky: 00ff00", "{shading: unlit}", kRed, kGreen},
      {"sky: 0000ff", "{shading: unlit, blend: alpha}", kRed.WithAlpha(0.5f), {0.5f, 0, 0.5f}},
      {"sky: 0000ff", "{shading: unlit, blend: additive}", kRed, {1, 0, 1}},
  };
  for (const auto& each : cases) {
    LoadObjects(
        fmt::format("Eye: {{at: [0, 0, -5], Camera: {{}}, Lighting: {{sun: ff0000, shade: 0000ff, {}}}}}\n"
                    "Wall: {{MeshRenderer: {{material: {}}}}}",
                    each.light, each.material));
    AddSquare("Wall", 1, 0, each.vertex);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, each.expected)) << each.light << ' ' << each.material;
  }
}

TEST_F(PictureTest, TexturesStandUprightFollowUpdatesAndOutliveTheirDisplay) {
  const Asset<Texture> flag = Flag();
  // The same texture goes through two launches. The first turns its top row green, and the second
  // must show that from its first picture, so the changed pixels have to survive the engine that
  // drew them.
  for (const Color& top : {kRed, kGreen}) {
    Relaunch();
    Load("Wall: {MeshRenderer: {material: {shading: unlit}}}");
    AddSquare("Wall", 1);
    Get<MeshRenderer>("Wall").materials[0]->SetTexture("_MainTex", flag);
    Shoot();
    EXPECT_TRUE(Shows({0, 0.9f}, top));
    // Replaces only the top left pixel, which here is the whole top row; the blue below must stay.
    flag->Update({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    Shoot();
    EXPECT_TRUE(Shows({0, 0.9f}, kGreen));
    EXPECT_TRUE(Shows({0, -0.9f}, kBlue));
  }
}

TEST_F(PictureTest, OneRenderersColourLeavesOthersAloneAndGoesWithItsMaterial) {
  Load(
      "A: {at: [-0.5, 0, 0], MeshRenderer: {material: materials/decal}}\n"
      "B: {at: [0.5, 0, 0], MeshRenderer: {material: materials/decal}}");
  AddSquare("A", 0.4f);
  AddSquare("B", 0.4f);
  // Both renderers use the same decal material, so the colour must be held by A itself. With an
  // alpha of 0 the black background shows through.
  Get<MeshRenderer>("A").SetColor("_Color", kWhite.WithAlpha(0));
  Shoot();
  EXPECT_TRUE(Shows({-0.5f, 0}, kBlack));
  EXPECT_TRUE(Shows({0.5f, 0}, kWhite));
  // Setting even the same material again drops the renderer's own colour.
  Get<MeshRenderer>("A").SetMaterial(Assets::Load<Material>("materials/decal"));
  Shoot();
  EXPECT_TRUE(Shows({-0.5f, 0}, kWhite));
}

TEST_F(PictureTest, DissolvingEatsASurfaceAwayInEitherDirection) {
  Load("Wall: {MeshRenderer: {material: {shading: unlit}}}");
  AddSquare("Wall", 1);
  // The square fills the view, so the share of black is the share dissolved. Forwards, 0 is whole
  // and 1 is gone; reversed, 1 is whole and 0 is gone. The middle value gets a wide range, as only
  // a partial loss is asked for.
  const struct {
    bool reverse;
    float value, least, most;
  } cases[] = {
      {false, 0, 0, 0}, {false, 0.55f, 0.2f, 0.8f}, {false, 1, 1, 1}, {true, 1, 0, 0}, {true, 0, 1, 1}};
  for (const auto& each : cases) {
    Get<MeshRenderer>("Wall").materials[0]->reverseDissolve = each.reverse;
    Get<MeshRenderer>("Wall").SetFloat("_Dissolve", each.value);
    Shoot();
    EXPECT_GE(ShareOfBlack(), each.least) << each.value;
    EXPECT_LE(ShareOfBlack(), each.most) << each.value;
  }
}

TEST_F(PictureTest, AHighlightShowsOnlyWhatSceneryHides) {
  // The wall covers x from 0 to 2 and stands nearer to the camera than the hero, who covers -0.5
  // to 0.5. So the hero is in the open at -0.3 and hidden at 0.3, while at 0.8 there is only wall.
  Load(
      "Wall: {at: [1, 0, -1], MeshRenderer: {material: {shading: unlit}}}\n"
      "Hero: {MeshRenderer: {material: {shading: unlit, outline: 1}}, Highlight: {color: 00ff00}}");
  AddSquare("Wall", 1, 0, kBlue);
  AddSquare("Hero", 0.5f, 0, kRed);
  // This second square lies behind the hero's own first one. It must not bring out the highlight
  // at -0.3, since a figure does not count as scenery to itself.
  AddSquare("Hero", 0.5f, 0.2f, kRed);
  Shoot();
  EXPECT_TRUE(Shows({-0.3f, 0}, kRed));
  EXPECT_TRUE(Shows({0.3f, 0}, kGreen));
  EXPECT_TRUE(Shows({0.8f, 0}, kBlue));
  Get<Highlight>("Hero").SetEnabled(false);
  Shoot();
  EXPECT_TRUE(Shows({0.3f, 0}, kBlue));
}

TEST_F(PictureTest, TheOverlayLiesOverTheWorldWithItsNearestQuadOnTop) {
  // An orthographic size of 32 shows 64 units on 64 pixels, so one unit is one pixel. The red
  // square then reaches 0.25 from the middle and the green one 0.5. The wall is much nearer to its
  // own camera than the sprites are to theirs, yet must lie beneath them.
  Load(
      "Over: {at: [0, 0, -10], Camera: {overlay: true, orthographic: true, orthographicSize: 32, layers: "
      "5}}\n"
      "Wall: {at: [0, 0, -4], MeshRenderer: {material: {shading: unlit}}}\n"
      "Sprites: {layer: 5, MeshRenderer: {material: materials/overlay}}");
  AddSquare("Wall", 1, 0, kBlue);
  // Red is added first although it is nearer, so the order of adding alone would leave green on
  // top.
  AddSquare("Sprites", 8, 1, kRed);
  AddSquare("Sprites", 16, 2, kGreen);
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, kRed));
  EXPECT_TRUE(Shows({0.4f, 0}, kGreen));
  EXPECT_TRUE(Shows({0.8f, 0}, kBlue));
  // One call for the wall and one for both sprites together.
  EXPECT_EQ(RunningEngine().Statistics().drawCalls, 2);
}

TEST_F(PictureTest, AnOverlayAmongTheCanvasesLiesOverTheLowerOnesAndUnderTheRest) {
  // Green fills the canvas of order 0, blue the right half of order 5's; the overlay's red square holds the
  // middle half of the screen.
  const struct {
    int overCanvasesBelow;
    // The limit itself is not covered: 5 puts the overlay over order 0 but under order 5, 6 puts
    // it over both, and the smallest integer puts it under both.
    Color left, right;
  } cases[] = {{std::numeric_limits<int>::min(), kGreen, kBlue}, {5, kRed, kBlue}, {6, kRed, kRed}};
  for (const auto& [below, left, right] : cases) {
    SCOPED_TRACE(below);
    Relaunch();
    Load(fmt::format(
        "Over: {{at: [0, 0, -10], Camera: {{overlay: true, orthographic: true, orthographicSize: 32, layers: "
        "5, overCanvasesBelow: {}}}}}\n"
        "Sprites: {{layer: 5, MeshRenderer: {{material: materials/overlay}}}}\n"
        "Low: {{Canvas: {{order: 0}}, Image: {{color: 00ff00}}}}\n"
        "High: {{Canvas: {{order: 5}}, children: {{Half: {{Widget: {{anchor: Right, pivot: Right, size: "
        "[640, "
        "1280]}}, Image: {{color: 0000ff}}}}}}}}",
        below));
    AddSquare("Sprites", 16, 1, kRed);
    Shoot();
    EXPECT_TRUE(Shows({-0.3f, 0}, left));
    EXPECT_TRUE(Shows({0.3f, 0}, right));
    // The red square ends at 0.5, so these outer places show the canvases in every case.
    EXPECT_TRUE(Shows({-0.8f, 0}, kGreen));
    EXPECT_TRUE(Shows({0.8f, 0}, kBlue));
  }
}

TEST_F(PictureTest, APictureTakenAsASceneArrivesIsTheOneThatFrameDrew) {
  Load("Wall: {MeshRenderer: {material: {shading: unlit}}}");
  AddSquare("Wall", 1, 0, kRed);
  AddDocument("scenes/test.scene", R"(
    Eye: {at: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 1}}
    Wall: {MeshRenderer: {material: {shading: unlit}, tint: 0000ff}})");
  Shoot();
  Scenes::Load("test");
  RunFrames(1, true);
  Shoot();
  // The new scene has been loaded by now, but the picture must still be the old scene's frame;
  // only the next frame replaces it.
  EXPECT_TRUE(Shows({0, 0}, kRed));
  RunFrames(1, true);
  Shoot();
  EXPECT_FALSE(Shows({0, 0}, kRed));
}

TEST_F(PictureTest, ASkinFollowsTheAnimatorAboveIt) {
  const auto model = std::make_shared<Model>();
  model->bones = {{"root"}, {"hand", 0}};
  // At time 1 the hand has moved by (1, 0.8) and the root not at all. Each vertex follows both by
  // half, so the square's middle ends at (0.5, 0.4) and, with a half side of 0.2, leaves the
  // origin empty.
  model->clips = {{.name = "reach",
                   .length = 1,
                   .tracks = {{.bone = 1, .times = {0, 1}, .values = {{}, {1, 0.8f, 0, 0}}}}}};
  Mesh& mesh = model->parts.emplace_back().mesh;
  AddSquare(mesh, 0.2f, 0, kRed);
  // One entry for each of the square's four vertices, so this has to follow AddSquare.
  mesh.joints.assign(4, {0, 1, 0, 0});
  mesh.weights.assign(4, {0.5f, 0.5f, 0, 0});
  Load("Figure: {Animator: {}, children: {Body: {MeshRenderer: {material: materials/unlit}}}}");
  Get<MeshRenderer>("Body").model = model;
  Get<Animator>("Figure").clips = {model};
  Get<Animator>("Figure").Sample("reach", 1);
  Shoot();
  EXPECT_TRUE(Shows({0.5f, 0.4f}, kRed));
  EXPECT_TRUE(Shows({0, 0}, kBlack));
}

struct Spinner : Component {
  // A quarter turn clockwise about the middle of the rectangle brings the flag's red top to the
  // right and its blue to the left.
  void DrawImmediate() override { Immediate::DrawTexture({0, 0, 32, 32}, *flag, 90, {16, 16}); }

  Asset<Texture> flag = Flag();
};

TEST_F(PictureTest, TheFlatLayerClipsAndImmediateTexturesTurnClockwiseFromTheTopLeft) {
  Load("Spinner: {}");
  Find("Spinner").Add<Spinner>();
  RunFrames();
  const auto widgets =
      std::exchange(CanvasBatch::painter, [](CanvasBatch& batch, const CanvasBatch::Orders&) {
        batch.SetClip(Rect{32, 0, 32, 32});
        batch.AddRect(nullptr, {0, 0, kSide, kSide}, kGreen);
      });
  Shoot();
  CanvasBatch::painter = widgets;
  // The clip begins at y 0 and shows in the lower half, so the flat layer counts y from the
  // bottom. The immediate texture, also at y 0, shows in the upper half, as its y counts from the
  // top.
  EXPECT_TRUE(Shows({0.5f, -0.5f}, kGreen));
  EXPECT_TRUE(Shows({0.5f, 0.5f}, kBlack));
  EXPECT_TRUE(Shows({-0.1f, 0.5f}, kRed));
  EXPECT_TRUE(Shows({-0.9f, 0.5f}, kBlue));
}

TEST_F(PictureTest, ParticlesFlyWhereTheirSpeedAndGravityTakeThem) {
  Load(
      "Drop: {Particles: {burst: 1, direction: [1, 0, 0], spread: 0, gravity: 4, look: square, color: "
      "ff0000}}");
  RunSeconds(0.5f);
  Shoot();
  // Gravity takes it down by 4 * 0.5 * 0.5 / 2 = 0.5 in half a second, while its own speed carries
  // it as far to the right.
  EXPECT_TRUE(Shows({0.5f, -0.5f}, kRed));
  EXPECT_TRUE(Shows({0, 0}, kBlack));
}

TEST_F(PictureTest, WorldTextIsSeenInFrontOfScenery) {
  Load(
      "Wall: {at: [0, 0, -1], MeshRenderer: {material: {shading: unlit, color: black}}}\n"
      "Number: {WorldText: {text: I, size: 3, color: 00ff00}}");
  AddSquare("Wall", 1);
  Shoot();
  EXPECT_TRUE(Shows({0, 0}, kGreen));
}

TEST_F(PictureTest, AVideoPlaysIntoItsImageForItsLength) {
  LoadObjects("Film: {Image: {}, VideoPlayer: {clip: films/opening}}");
  VideoPlayer& player = Get<VideoPlayer>("Film");
  player.Play();
  RunFrames();
  const auto pixels = Get<Image>("Film").sprite->Pixels();
  // A copy, because the pixels are only a view and the film goes on changing the picture.
  const std::vector<std::uint8_t> first(pixels.begin(), pixels.end());
  // Stops shortly before the end, where the film must still run; the 0.2 seconds that follow pass
  // its end.
  RunSeconds(player.clip->Length() - 0.1f);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FALSE(std::ranges::equal(first, player.Picture()->Pixels()));
  RunSeconds(0.2f);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(PictureTest, DownloadedPicturesMustBeWholeAndWithinTheLimit) {
  const std::string png = Packs::Read("icons/gold.png");
  EXPECT_EQ(Texture::FromBytes("whole", png)->Size(), Assets::Load<Texture>("icons/gold")->Size());
  // Pictures that are too large, cut short or no picture at all give null and do not throw,
  // whereas a screenshot that cannot be written throws.
  EXPECT_FALSE(Texture::FromBytes("large", png, 100));
  EXPECT_FALSE(Texture::FromBytes("cut", png.substr(0, png.size() / 2)));
  EXPECT_FALSE(Texture::FromBytes("page", "<html>"));
  EXPECT_THROW(RunningEngine().SaveScreenshot(scratch.Path() / "no/such.png"), std::runtime_error);
}

TEST_F(PictureTest, TheQualityLimitCoarsensPicturesOfThePacks) {
  Load("Coin: {SpriteRenderer: {sprite: icons/gold, size: 2}}");
  Shoot();
  // First makes sure that the middle and the corner differ, as the later equality would otherwise
  // prove nothing.
  EXPECT_NE(At({0, 0}), At({0.95f, 0.95f}));
  Texture::SetQualityLimit(12);
  Shoot();
  EXPECT_EQ(At({0, 0}), At({0.95f, 0.95f}));
}

}  // namespace
}  // namespace fb::test
