/*
 * Checks the sprite batches, the screen overlay, flip books and the ground effects on a small
 * scene built in SetUp. A batch keeps its sprites as quads of one mesh, each following a client
 * object, so most tests move or resize a sprite and then read its corner straight from the
 * vertices. The expected corners follow from the positions given in the scene text.
 */
#include "platform/render/mesh.h"
#include "support/engine_test.h"
#include "ui/sprites/sprite_effects_manager.h"
#include "ui/sprites/sprite_ui.h"

namespace fb {
namespace {

class Sprites : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The floor is 1 thick around y = -0.5, so its top lies at 0: 2 below Low and 7 below High.
    LoadObjects(R"(
      Camera: {turn: 90, Camera: {}}
      Floor: {at: [0, -0.5, 0], layer: 10, BoxCollider: {size: [20, 1, 20]}}
      Low: {at: [1, 2, 3]}
      High: {at: [0, 7, 0]}
      Ground:
        SpriteManager: {material: {texture: Gui/ground}, allocBlockSize: 4, plane: XZ}
        SpriteEffectsManager: {}
      Screen: {SpriteUI: {material: {texture: Gui/score}}})");
    RunFrames();
  }

  static SpriteManager& Batch() { return Get<SpriteManager>("Ground"); }
  static SpriteEffectsManager& Effects() { return *SpriteEffectsManager::Instance; }
  static SpriteGameUI& Add() { return Batch().AddSprite(Find("Low"), 2, 4, AtlasCell{}, false); }
  static Vec3 TopLeftOf(const SpriteGameUI& sprite) {
    // Four vertices belong to each slot, the top left one first.
    return sprite.m_manager->mesh().vertices[4 * sprite.index];
  }
};

TEST_F(Sprites, SlotsGrowByBlocksAndTheOldestFreeOneIsTakenFirst) {
  SpriteGameUI& first = Add();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Add().index, i);
  // Five sprites need two blocks of four slots: 8 slots with 4 vertices and 6 triangle indices
  // each.
  EXPECT_EQ(Batch().mesh().vertices.size(), 32u);
  EXPECT_EQ(Batch().mesh().triangles.size(), 48u);
  // Half the size of 2 by 4 is taken from Low at (1, 2, 3): x = 1 - 1 and z = 3 + 2.
  EXPECT_EQ(TopLeftOf(first), Vec3(0, 2, 5));
  EXPECT_FALSE(Batch().GetSprite(8));

  Batch().RemoveSprite(first);
  // A freed slot stays in the mesh with its corners collapsed. The reference is still read here,
  // so removing must not destroy the sprite.
  EXPECT_EQ(TopLeftOf(first), kZero);
  // Slot 0 was freed last and so comes after the three that have been free since the second block.
  for (const int index : {5, 6, 7, 0}) EXPECT_EQ(Add().index, index);
}

TEST_F(Sprites, AHiddenSpriteHasNoAreaAndComesBackWhereItsClientIs) {
  SpriteGameUI& sprite = Add();
  Batch().HideSprite(sprite);
  Find("Low").SetPosition({5, 0, 0});
  sprite.SetSizeXZ(4, 4);
  EXPECT_EQ(TopLeftOf(sprite), kZero);
  Batch().ShowSprite(sprite);
  // Move and resize both took effect while hidden: (5 - 2, 0, 0 + 2).
  EXPECT_EQ(TopLeftOf(sprite), Vec3(3, 0, 2));
}

TEST_F(Sprites, ABillboardFacesTheCamera) {
  SpriteGameUI& sprite = Add();
  sprite.SetSizeXY(2, 2);
  Batch().SetBillboarded(sprite);
  RunFrames();
  // The camera is turned by 90 degrees, so its left is +z: from (1, 2, 3) the corner is one up and
  // one along z.
  EXPECT_LT(Distance(TopLeftOf(sprite), {1, 3, 4}), 1e-4f);
}

TEST_F(Sprites, AnElementIsPlacedInScreenPixelsAndCutFromAtlasPixels) {
  auto& overlay = Get<SpriteUI>("Screen");
  SpriteGameUI& sprite = overlay.AddElement({0, 0}, {100, 50}, 9, {192, 170, 170, 170});
  // On a 1280 by 720 screen the lower left corner is (-640, -360); half of 100 by 50 is added to
  // reach the element's middle.
  EXPECT_EQ(sprite.client()->Position(), Vec3(-590, -335, 9));
  // The cell's bottom is 170 pixels below the atlas's top, but v counts upwards, hence 1024 - 170.
  EXPECT_EQ(overlay.mesh().uvs[1], Vec2(192, 1024 - 170) / 1024.0f);
  EXPECT_EQ(overlay.mesh().uvs[3], Vec2(362, 1024) / 1024.0f);

  overlay.Run(overlay.MoveSprite(&sprite, 0.1f, 0, {590, 335}));
  RunSeconds(0.2f);
  EXPECT_EQ(sprite.client()->Position(), kZero);
}

TEST_F(Sprites, AFlipBookRunsItsLoopsAndReportsItsEnd) {
  const auto framesOf = [](bool loopReverse, int loopCycles) {
    UVAnimation anim{.loopCycles = loopCycles, .loopReverse = loopReverse};
    anim.BuildUVAnim({}, {1, 1}, 3, 1, 3, 10);
    std::vector<float> frames;
    for (Vec2 uv; anim.GetNextFrame(uv);) frames.push_back(uv.x);
    return frames;
  };
  // Frame 0 is already showing, so the list starts at 1. One loop cycle means one repeat after the
  // first run, and a reversed run goes back to 0.
  EXPECT_EQ(framesOf(true, 1), (std::vector<float>{1, 2, 1, 0, 1, 2, 1, 0}));
  EXPECT_EQ(framesOf(false, 0), (std::vector<float>{1, 2}));

  SpriteGameUI& sprite = Add();
  const auto anim = std::make_shared<UVAnimation>();
  anim->BuildUVAnim({}, {0.5f, 0.5f}, 2, 2, 3, 10);
  int ends = 0;
  sprite.SetAnimCompleteDelegate([&] { ++ends; });
  sprite.PlayAnim(anim);
  RunSeconds(1);
  // The third cell of a 2 by 2 grid is the first in the second row.
  EXPECT_EQ(sprite.lowerLeftUV(), Vec2(0, 0.5f));
  EXPECT_EQ(ends, 1);
}

TEST_F(Sprites, DecalsOverTheLimitGoOldestFirstAndLeaveNoObject) {
  for (int i = 0; i < 40; ++i) Effects().CreateBlood(Find("Low"));
  // Of 40 decals the first 10 have to go, so index 10 is the oldest that stays. Both references
  // turn false once their object is destroyed.
  const Ref<SceneObject> oldest = Effects().Sprites[0]->client(), kept = Effects().Sprites[10]->client();
  RunSeconds(0.5f);
  EXPECT_EQ(Effects().Sprites.size(), 30u);
  EXPECT_FALSE(oldest);
  EXPECT_TRUE(kept);
  Effects().ReleaseBloodSprites();
  RunFrames();
  EXPECT_FALSE(kept);
}

TEST_F(Sprites, APoolCountsOnlyWhenItHasSpread) {
  Effects().CreateBloodSlatter(Find("Low"), 1.3f, 1.3f);
  RunSeconds(0.9f);
  EXPECT_TRUE(Effects().Sprites.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(Effects().Sprites.size(), 1u);
  EXPECT_FLOAT_EQ(Effects().Sprites[0]->m_width, 1.3f);
}

TEST_F(Sprites, AShadowLiesOnNearGroundAndIsReusedAtItsFirstSize) {
  Effects().CreateShadow(Find("Low"), 1, 1);
  RunFrames();
  const Ref<SpriteGameUI> shadow = Effects().GetCurrentShadow(Find("Low"));
  // The shadow floats 0.2 above the floor's top, not at Low's own height.
  EXPECT_NEAR(TopLeftOf(*shadow).y, 0.2f, 0.01f);
  EXPECT_FALSE(Effects().GetCurrentShadow(Find("High")));

  Effects().ReleaseShadow(Find("Low"));
  Effects().CreateShadow(Find("High"), 3, 3);
  RunFrames();
  EXPECT_EQ(Effects().GetCurrentShadow(Find("High")), shadow);
  // High is too far above the floor, so the shadow lies 0.2 over High itself. Corners at half a
  // unit show the first size of 1, not the requested 3.
  EXPECT_EQ(TopLeftOf(*shadow), Vec3(-0.5f, 7.2f, 0.5f));
}

}  // namespace
}  // namespace fb
