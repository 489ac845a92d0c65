#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "ui/sprites/atlas_cell.h"
#include "ui/sprites/sprite_game_ui.h"

namespace fb {

class MeshRenderer;
struct Material;
struct Mesh;

/// Draws any number of quads of one material as one mesh. A slot keeps its place in the mesh for ever; a free
/// or hidden one is a quad without area.
class SpriteManager : public Component {
 public:
  enum class SPRITE_PLANE { XY, XZ, YZ };
  enum class WINDING_ORDER { CCW, CW };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryFrame() override;
  void AfterFrame() override;

  SpriteGameUI& AddSprite(SceneObject& client, float width, float height, Vec2 lowerLeftUV, Vec2 UVDimensions,
                          bool billboarded);
  SpriteGameUI& AddSprite(SceneObject& client, float width, float height, const AtlasCell& cell,
                          bool billboarded);
  void RemoveSprite(SpriteGameUI& sprite);
  void HideSprite(SpriteGameUI& sprite);
  void ShowSprite(SpriteGameUI& sprite);
  void SetBillboarded(SpriteGameUI& sprite);
  /// Empty past the last slot.
  Ref<SpriteGameUI> GetSprite(int i) const;

  void Transform(SpriteGameUI& sprite) { sprite.Transform(); }
  void TransformToGround(SpriteGameUI& sprite) { sprite.TransformToGround(); }
  /// World positions.
  void WriteVertices(const SpriteGameUI& sprite, const SpriteGameUI::Corners& corners);
  void UpdatePositions() { vertsChanged = true; }
  void UpdateUV(const SpriteGameUI& sprite);
  void UpdateColors(const SpriteGameUI& sprite);

  Vec2 PixelSpaceToUVSpace(Vec2 size) const;
  /// The row is counted from the top of the picture.
  Vec2 PixelCoordToUVCoord(Vec2 point) const;
  Vec2 CornerOf(const AtlasCell& cell) const { return PixelCoordToUVCoord({cell.left, cell.bottom}); }
  Vec2 SizeOf(const AtlasCell& cell) const { return PixelSpaceToUVSpace({cell.width, cell.height}); }
  void SetMaterial(Asset<Material> mat);

  void UpdateBounds() { updateBounds = true; }
  void ScheduleBoundsUpdate(float seconds);
  void CancelBoundsUpdate() { CancelCalls("UpdateBounds"); }

  /// Four vertices and six indices for each slot.
  Mesh& mesh() const;

  Asset<Material> material;
  /// The slots made at first, and whenever none is free.
  int allocBlockSize = 16;
  SPRITE_PLANE plane = SPRITE_PLANE::XY;
  WINDING_ORDER winding = WINDING_ORDER::CCW;
  bool autoUpdateBounds = false;
  float boundUpdateInterval = 0;

 private:
  using Slots = std::vector<Ref<SpriteGameUI>>;

  void EnlargeArrays(int count);
  void AddSlot();
  SpriteGameUI& TakeFreeSlot();
  void SizeInPlane(SpriteGameUI& sprite, float width, float height) const;
  Slots& ActiveListOf(const SpriteGameUI& sprite) {
    return sprite.m_billboarded ? activeBillboards : activeBlocks;
  }

  Slots sprites;
  /// The one that has been free for longest comes first.
  Slots availableBlocks;
  Slots activeBlocks;
  Slots activeBillboards;
  Ref<MeshRenderer> meshRenderer;
  bool vertsChanged = false;
  bool uvsChanged = false;
  bool colorsChanged = false;
  bool vertCountChanged = false;
  bool updateBounds = false;
};

}  // namespace fb
