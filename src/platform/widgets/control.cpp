/*
 * Press sets `sunk_` to 1, and once Release has cleared `held_`, Animate lets it ease back to 0.
 * Adjust turns it into look, tint and scale, the last of which Covers takes back out.
 */
#include "platform/widgets/control.h"

namespace fb {
namespace {

constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Control::Describe(Description& d) {
  d.Field("interactable", interactable);
  d.Field("key", key);
  d.Field("pressedScale", pressedScale);
  d.Field("pressedTint", pressedTint);
  d.Field("disabledTint", disabledTint);
}

void Control::Adjust(Placement& placement) const {
  placement.look = !interactable ? Look::Disabled : sunk_ > 0.5f ? Look::Pressed : Look::Normal;
  placement.tint = placement.tint * (interactable ? Lerp(kWhite, pressedTint, sunk_) : disabledTint);
  placement.Scale(Lerp(1.0f, pressedScale, sunk_));
}

bool Control::Covers(const Placement& placement, const Vec2& point) const {
  // Sinking must not draw the edge away from under a finger.
  Placement risen = placement;
  // The placement has to carry the scale that Adjust gave it for the same `sunk_`: fully sunk,
  // 0.94 times 1 / 0.94 is full size again.
  risen.Scale(1 / Lerp(1.0f, pressedScale, sunk_));
  return risen.Contains(point);
}

void Control::Animate() {
  if (!held_) sunk_ = MoveTowards(sunk_, 0, Time::kUnscaledDelta / kRiseSeconds);
}

void Control::Press(const Vec2& point) {
  held_ = true;
  sunk_ = 1;
  Guarded([&] { WhenHeld(point); });
}

void Control::Release(bool tapped) {
  held_ = false;
  Guarded([&] { WhenLetGo(tapped); });
}

}  // namespace fb
