/*
 * Drives a popup through one number, `presence_`, which Animate moves towards 1 while shown and
 * towards 0 while hiding; Adjust and PaintBehind turn it into scale, fade and overlay. Hide only
 * sets the direction, and Animate deactivates the object once the fade reaches 0.
 */
#include "platform/widgets/popup.h"

#include "platform/device/device.h"
#include "platform/render/canvas_batch.h"
#include "platform/widgets/canvas.h"

namespace fb {
namespace {

constexpr float kSmallestScale = 0.8f;

/// From 0 to 1, shooting a little over near the end.
float Spring(float t) {
  // Starts at 0 and ends at 1; halfway, left = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
  const float left = 1 - t;
  return 1 - left * left * (2.7f * left - 1.7f);
}

}  // namespace

void Popup::Describe(Description& d) {
  d.Field("overlay", overlay);
  d.Field("closeOnOverlayClick", closeOnOverlayClick);
  d.Field("seconds", seconds);
  d.Method("Show", this, &Popup::Show);
  d.Method("Hide", this, &Popup::Hide);
}

void Popup::WhenEnabled() {
  hiding_ = false;
  presence_ = 0;
}

void Popup::Animate() {
  // With 0.2 seconds and a frame of 0.05, the step is 0.25, so four frames cover the range.
  const float step = seconds > 0 ? Time::kUnscaledDelta / seconds : 1;
  presence_ = MoveTowards(presence_, hiding_ ? 0 : 1, step);
  if (hiding_ && presence_ == 0) Object().SetActive(false);
}

void Popup::Adjust(Placement& placement) const {
  placement.Scale(kSmallestScale + (1 - kSmallestScale) * Spring(presence_));
  placement.tint.a *= presence_;
  placement.interactable &= !hiding_;
}

void Popup::PaintBehind(CanvasBatch& batch, const Placement& placement) const {
  const Vec2 screen = Device::Facts().screenSize;
  if (overlay.a > 0) batch.AddRect(nullptr, {0, 0, screen.x, screen.y}, overlay * placement.tint);
}

void Popup::Show() {
  hiding_ = false;
  Object().SetActive(true);
}

void Popup::Hide() {
  hiding_ = true;
  if (!IsLive()) Object().SetActive(false);
}

void Popup::WhenHeld(const Vec2& point) {
  const auto placement = Canvas::PlacementOf(Object());
  // A press counts only once the popup is fully there, so a tap begun while it springs up never
  // closes it.
  heldBeside_ = placement && presence_ == 1 && !placement->Contains(point);
}

void Popup::WhenLetGo(bool tapped) {
  if (tapped && heldBeside_ && closeOnOverlayClick) Hide();
}

}  // namespace fb
