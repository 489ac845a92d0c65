#pragma once

#include <limits>

#include "platform/device/device.h"
#include "ui/sprites/sprite_manager.h"

namespace fb {

class Camera;

/// Screen pixels from the lower left corner.
struct UiRect {
  Vec2 Corner() const { return {Left, Bottom}; }
  Vec2 Size() const { return {Width, Height}; }
  /// Halves are truncated.
  Vec2 Center() const { return {Left + Width / 2, Bottom + Height / 2}; }
  /// The rectangle that many of its widths to the right.
  UiRect Along(int places) const { return {Left + places * Width, Bottom, Width, Height}; }

  int Left = 0;
  int Bottom = 0;
  int Width = 0;
  int Height = 0;
};

/// The sprites on the screen, with a camera of their own to which a unit is a pixel. The greater a sprite's
/// depth, the further back it lies.
class SpriteUI : public SpriteManager {
 public:
  enum class ZeroLocationEnum { LowerLeft = -1, UpperLeft = 1 };

  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override;

  SpriteGameUI& AddElement(Vec2 leftDown, Vec2 size, float depth, const AtlasCell& cell);
  SpriteGameUI& AddUIElement(Vec2 leftDown, Vec2 size, float depth, Vec2 lowerLeftUV, Vec2 uvSize);

  /// All three keep the depth.
  void UpdateSpriteSize(SpriteGameUI& sprite, Vec2 leftDown, Vec2 size);
  void UpdateSpriteSize(SpriteGameUI& sprite, Vec2 leftDown, Vec2 size, const AtlasCell& cell);
  void UpdateSpriteSize(SpriteGameUI& sprite, Vec2 leftDown, Vec2 size, Vec2 lowerLeftUV, Vec2 uvSize);
  /// Both bring it to depth 0.
  void SetSpritePosition(SpriteGameUI& sprite, Vec2 leftDown);
  Sequence MoveSprite(Ref<SpriteGameUI> sprite, float time, float delay, Vec2 leftDown);
  void UpdateUISize();

  int DrawDepth = 100;
  /// The sprites lie over the widgets of canvases of a lower order, under the rest: over the controls of
  /// play and under its veils and panels. At its least they lie under every widget.
  int OverCanvasesBelow = std::numeric_limits<int>::min();
  LayerMask UILayer{1u << 5};
  ZeroLocationEnum ZeroLocation = ZeroLocationEnum::LowerLeft;
  Orientation ScreenOrientation = Orientation::Portrait;

 private:
  void CreateCamera();
  Vec3 CenterOf(Vec2 leftDown, Vec2 size, float depth) const;

  Ref<Camera> _uiCamera;
  float _xOffset = 0;
  float _yOffset = 0;
};

}  // namespace fb
