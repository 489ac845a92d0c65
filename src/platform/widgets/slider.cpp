/*
 * Turns a finger's position into a value from 0 to 1, shows it on the fill and handle, and fires
 * the signal when it changes.
 */
#include "platform/widgets/slider.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"

namespace fb {

Slider::Slider() {
  pressedScale = 1;
  pressedTint = disabledTint = kWhite;
}

void Slider::Describe(Description& d) {
  Control::Describe(d);
  d.Field("value", value_);
  d.Field("fill", fill);
  d.Field("handle", handle);
  d.Field("onChanged", onChanged);
}

void Slider::Drag(const Vec2& point) {
  const auto placement = Canvas::PlacementOf(Object());
  // In a rectangle from x = -100 with width 200, a finger at local x = 50 gives 150 / 200 = 0.75.
  if (placement) SetValue((placement->ToLocal(point).x - placement->rect.x) / placement->rect.width);
}

void Slider::SetValue(float value) {
  // Compares the clamped value, so dragging on past either end does not fire again.
  if (Clamp01(value) == value_) return;
  value_ = Clamp01(value);
  ShowValue();
  onChanged.Fire();
}

void Slider::ShowValue() {
  if (fill) fill->fillAmount = value_;
  if (handle) handle->anchor.at.x = value_;
}

}  // namespace fb
