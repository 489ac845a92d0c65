#pragma once

#include "platform/render/texture.h"
#include "platform/widgets/widget.h"

namespace fb {

/// The way in which an image grows with its fill amount. The radial ones start at the top.
enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

/// A picture, or without one a plain colour, in its object's rectangle.
class Image : public WidgetPart {
 public:
  void Describe(Description& d) override;
  void Paint(CanvasBatch& batch, const Placement& placement) override;
  bool Covers(const Placement& placement, const Vec2& point) const override;

  Asset<Texture> sprite;
  /// Stand in for `sprite`, where given, while the control that it is part of has that look.
  Asset<Texture> pressed, disabled;
  Color color;
  /// Shown as if clamped to 0..1.
  float fillAmount = 1;
  Fill fill = Fill::Rightward;
  /// Nine-slice: the pixels at the left and right, and at the top and bottom, that do not stretch.
  Vec2 slice{};
  /// The size of one such pixel, in units.
  float sliceScale = 0.5f;
  bool keepAspect = false;
  /// Keeps fingers from what lies under it.
  bool blocks = false;

 private:
  const Texture* SpriteFor(Look look) const;
  Rect Area(const Rect& rect, const Texture* texture) const;
  void PaintSliced(CanvasBatch& batch, const Placement& placement, const Texture* texture) const;
  void PaintRadial(CanvasBatch& batch, const Placement& placement, const Texture* texture) const;
};

}  // namespace fb
