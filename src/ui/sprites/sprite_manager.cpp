/*
 * Keeps many textured quads in one dynamic mesh, where a slot's index fixes which four vertices,
 * UVs and colours are its own. Adding a sprite takes a free slot, fits it to its client and files
 * it under the plain or the billboarded list; removing it flattens the quad and queues the slot
 * again. Code that changes the mesh arrays also raises a flag. AfterFrame turns these flags into
 * at most one bounds calculation and one change mark a frame, then clears them.
 */
#include "ui/sprites/sprite_manager.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

constexpr int kCorners = 4;
// Corners count from the top left through the bottom left and bottom right to the top right. Both
// tables cut the quad from corner 1 to corner 3 and differ only in the direction they go round.
constexpr std::array kCounterClockwise{0, 1, 3, 3, 1, 2};
constexpr std::array kClockwise{0, 3, 1, 3, 2, 1};

}  // namespace

void SpriteManager::Describe(Description& d) {
  d.Field("material", material);
  d.Field("allocBlockSize", allocBlockSize);
  d.Field("plane", plane);
  d.Field("winding", winding);
  d.Field("autoUpdateBounds", autoUpdateBounds);
  d.Method("UpdateBounds", this, &SpriteManager::UpdateBounds);
}

void SpriteManager::Check(ContentCheck& check) const {
  check.Require(allocBlockSize >= 1, "allocBlockSize must be at least 1");
}

// The renderer must come first, as SetMaterial and mesh() both go through it. The object sits
// unturned at the origin because vertices are written as world positions, and any other place
// would shift every quad.
void SpriteManager::WhenCreated() {
  meshRenderer = &Object().Add<MeshRenderer>();
  SetMaterial(material);
  EnlargeArrays(allocBlockSize);
  Object().SetPosition(kZero);
  Object().SetRotation(kNoRotation);
}

void SpriteManager::EveryFrame() {
  for (const auto& sprite : activeBillboards) sprite->Face(Camera::Main()->Object().Rotation());
}

void SpriteManager::AfterFrame() {
  if (!vertCountChanged && (updateBounds || (vertsChanged && autoUpdateBounds))) mesh().RecalculateBounds();
  if (vertCountChanged || vertsChanged || uvsChanged || colorsChanged) mesh().MarkChanged();
  vertCountChanged = vertsChanged = uvsChanged = colorsChanged = updateBounds = false;
}

Mesh& SpriteManager::mesh() const { return meshRenderer->DynamicMesh(); }

void SpriteManager::SetMaterial(Asset<Material> mat) {
  material = std::move(mat);
  meshRenderer->SetMaterial(material ? material : std::make_shared<Material>());
}

// Slots are added first, since the arrays take their length from sprites.size(): 16 slots make 64
// vertices and 96 indices. Old slots keep their index and data, but a pointer into the arrays does
// not outlast this call.
void SpriteManager::EnlargeArrays(int count) {
  for (int i = 0; i < count; ++i) AddSlot();
  mesh().vertices.resize(sprites.size() * kCorners);
  mesh().uvs.resize(sprites.size() * kCorners);
  mesh().colors.resize(sprites.size() * kCorners, kWhite);
  for (Slots* list : {&availableBlocks, &activeBlocks, &activeBillboards}) list->reserve(sprites.size());
  vertCountChanged = true;
}

// The index is read before the slot is stored, so the first one gets 0. Counter-clockwise, slot 2
// adds the indices 8, 9, 11, 11, 9, 10. Winding is read only here, so a later change reaches new
// slots alone.
void SpriteManager::AddSlot() {
  SpriteGameUI& slot = SceneObject::Create("UiTemp").Add<SpriteGameUI>();
  slot.m_manager = this;
  slot.index = static_cast<int>(sprites.size());
  sprites.push_back(&slot);
  availableBlocks.push_back(&slot);
  for (const int corner : winding == WINDING_ORDER::CCW ? kCounterClockwise : kClockwise) {
    mesh().triangles.push_back(slot.index * kCorners + corner);
  }
}

SpriteGameUI& SpriteManager::TakeFreeSlot() {
  // This relies on the rule in Check: with a block size of 0 the list would still be empty, and
  // front() needs an element.
  if (availableBlocks.empty()) EnlargeArrays(allocBlockSize);
  SpriteGameUI& slot = *availableBlocks.front();
  availableBlocks.erase(availableBlocks.begin());
  return slot;
}

void SpriteManager::SizeInPlane(SpriteGameUI& sprite, float width, float height) const {
  switch (plane) {
    case SPRITE_PLANE::XY: return sprite.SetSizeXY(width, height);
    case SPRITE_PLANE::XZ: return sprite.SetSizeXZ(width, height);
    case SPRITE_PLANE::YZ: return sprite.SetSizeYZ(width, height);
  }
}

SpriteGameUI& SpriteManager::AddSprite(SceneObject& client, float width, float height, Vec2 lowerLeftUV,
                                       Vec2 UVDimensions, bool billboarded) {
  SpriteGameUI& sprite = TakeFreeSlot();
  sprite.SetClient(&client);
  sprite.SetLowerLeftUV(lowerLeftUV);
  sprite.SetUvDimensions(UVDimensions);
  SizeInPlane(sprite, width, height);
  // Set before ActiveListOf, which reads it to choose the list.
  sprite.m_billboarded = billboarded;
  ActiveListOf(sprite).push_back(&sprite);
  return sprite;
}

SpriteGameUI& SpriteManager::AddSprite(SceneObject& client, float width, float height, const AtlasCell& cell,
                                       bool billboarded) {
  return AddSprite(client, width, height, CornerOf(cell), SizeOf(cell), billboarded);
}

// Hiding comes first, while m_billboarded still names the list that holds the sprite. Clearing the
// hidden flag afterwards lets HideSprite work for the slot's next user. Call it once for each
// AddSprite, as a second call would queue the slot twice.
void SpriteManager::RemoveSprite(SpriteGameUI& sprite) {
  HideSprite(sprite);
  sprite.SetClient(nullptr);
  sprite.offset = kZero;
  sprite.SetSizeXY(0, 0);
  sprite.m_billboarded = false;
  sprite.SetHidden(false);
  sprite.SetColor(kWhite);
  availableBlocks.push_back(&sprite);
}

void SpriteManager::HideSprite(SpriteGameUI& sprite) {
  if (sprite.hidden()) return;
  std::erase(ActiveListOf(sprite), &sprite);
  sprite.m_hidden___DoNotAccessExternally = true;
  // All four corners fall on one point, so the slot stays in the mesh but draws nothing.
  WriteVertices(sprite, {});
}

void SpriteManager::ShowSprite(SpriteGameUI& sprite) {
  // A sprite that is already visible is turned away, or it would be listed twice.
  if (!sprite.client() || !sprite.hidden()) return;
  sprite.SetHidden(false);
  sprite.Transform();
  ActiveListOf(sprite).push_back(&sprite);
}

void SpriteManager::SetBillboarded(SpriteGameUI& sprite) {
  sprite.m_billboarded = true;
  // Only a visible plain sprite changes lists. A hidden one just keeps the flag, and ShowSprite
  // files it by that.
  if (std::erase(activeBlocks, &sprite)) activeBillboards.push_back(&sprite);
}

Ref<SpriteGameUI> SpriteManager::GetSprite(int i) const {
  return i >= 0 && i < std::ssize(sprites) ? sprites[i] : nullptr;
}

void SpriteManager::WriteVertices(const SpriteGameUI& sprite, const SpriteGameUI::Corners& corners) {
  std::ranges::copy(corners, &mesh().vertices[sprite.index * kCorners]);
  UpdatePositions();
}

void SpriteManager::UpdateUV(const SpriteGameUI& sprite) {
  const Vec2 low = sprite.lowerLeftUV(), high = low + sprite.uvDimensions();
  // In the order of Corners: a low of (0.25, 0.5) and a size of (0.25, 0.25) give (0.25, 0.75),
  // (0.25, 0.5), (0.5, 0.5), (0.5, 0.75).
  const std::array uvs{Vec2(low.x, high.y), low, Vec2(high.x, low.y), high};
  std::ranges::copy(uvs, &mesh().uvs[sprite.index * kCorners]);
  uvsChanged = true;
}

void SpriteManager::UpdateColors(const SpriteGameUI& sprite) {
  std::fill_n(&mesh().colors[sprite.index * kCorners], kCorners, sprite.color);
  colorsChanged = true;
}

Vec2 SpriteManager::PixelSpaceToUVSpace(Vec2 size) const {
  return material && material->texture ? size / Vec2(material->texture->Size()) : Vec2{};
}

// On a picture of 512 by 256, the point (128, 64) becomes (0.25, 0.75). Without a texture every
// point becomes (0, 1).
Vec2 SpriteManager::PixelCoordToUVCoord(Vec2 point) const {
  const Vec2 fromTop = PixelSpaceToUVSpace(point);
  return {fromTop.x, 1 - fromTop.y};
}

void SpriteManager::ScheduleBoundsUpdate(float seconds) {
  boundUpdateInterval = seconds;
  // The name must match the one registered in Describe and the one CancelBoundsUpdate uses.
  CallRepeatedly("UpdateBounds", seconds, seconds);
}

}  // namespace fb
