#pragma once

#include "ui/sprites/sprite_ui.h"

namespace fb {

struct Touch;

/// Where a sprite lies on the screen, in fractions of it, and in the atlas. Pixel values are rounded up.
struct GuiElementData {
  /// As a height: as many pixels as the width.
  static constexpr float kSquare = -1;

  int ScreenLeft() const;
  int ScreenBottom() const;
  int ScreenWidth() const;
  int ScreenHeight() const;
  UiRect Pixels() const { return {ScreenLeft(), ScreenBottom(), ScreenWidth(), ScreenHeight()}; }
  /// The lower left one.
  Vec2 Corner() const { return Pixels().Corner(); }
  Vec2 Size() const { return Pixels().Size(); }
  Vec2 Center() const { return Pixels().Center(); }

  /// Edges included.
  bool IsInside(const Touch& touch) const;
  bool IsInside(const Touch& touch, float radius) const;

  /// Adds its sprite to the overlay, shown.
  SpriteGameUI& AddTo(SpriteUI& overlay) const;

  float _ScreenLeft = 0;
  float _ScreenBottom = 0;
  float _ScreenWidth = 0;
  float _ScreenHeight = 0;
  AtlasCell Uv{};
  /// Pixels by which it lies lower than its fraction says.
  float Drop = 0;
};

/// The layers of the overlay, front to back.
namespace GuiDepth {
inline constexpr float kMessage = 3;
inline constexpr float kBlood = 7;
inline constexpr float kHud = 9;
inline constexpr float kFade = 10;
}  // namespace GuiDepth

struct GuiObjectsData {};

}  // namespace fb
