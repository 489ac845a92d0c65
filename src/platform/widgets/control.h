#pragma once

#include "platform/input/input.h"
#include "platform/widgets/widget.h"

namespace fb {

/// A widget that a finger can hold. It covers its rectangle whether or not it is interactable.
class Control : public WidgetPart {
 public:
  void Describe(Description& d) override;
  void Adjust(Placement& placement) const override;
  bool Covers(const Placement& placement, const Vec2& point) const override;
  void Animate() override;
  void WhenDisabled() override { sunk_ = 0; }

  bool IsHeld() const { return held_; }

  // The side of the finger.
  void Press(const Vec2& point);
  virtual void Drag(const Vec2& /*point*/) {}
  /// `tapped` when the finger left the screen over the control.
  void Release(bool tapped);

  bool interactable = true;
  /// Taps it, as long as a finger could.
  Key key = Key::None;
  float pressedScale = 0.94f;
  /// Both multiply the colours of the object and all below it.
  Color pressedTint{0.85f, 0.85f, 0.85f};
  Color disabledTint{0.6f, 0.6f, 0.6f};

 protected:
  virtual void WhenHeld(const Vec2& /*point*/) {}
  virtual void WhenLetGo(bool /*tapped*/) {}

 private:
  bool held_ = false;
  /// 1 while held, easing back to 0.
  float sunk_ = 0;
};

}  // namespace fb
