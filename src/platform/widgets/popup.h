#pragma once

#include "platform/widgets/control.h"

namespace fb {

/// Its object is a panel that springs up over an overlay, which dims and covers the whole screen. It is shown
/// while the object is active, and moves in unscaled time.
class Popup : public Control {
 public:
  void Describe(Description& d) override;
  void WhenEnabled() override;
  void Animate() override;
  void Adjust(Placement& placement) const override;
  void PaintBehind(CanvasBatch& batch, const Placement& placement) const override;
  bool Covers(const Placement&, const Vec2&) const override { return true; }

  void Show();
  /// Nothing in it can be pressed from now on; the object is deactivated when it has faded.
  void Hide();
  bool IsShown() const { return Object().IsActiveSelf() && !hiding_; }

  Color overlay{0.05f, 0.04f, 0.07f, 0.7f};
  /// A tap beside the panel hides it.
  bool closeOnOverlayClick = false;
  /// To spring up or fade; 0 shows and hides it at once.
  float seconds = 0.2f;

 private:
  void WhenHeld(const Vec2& point) override;
  void WhenLetGo(bool tapped) override;

  bool hiding_ = false;
  bool heldBeside_ = false;
  /// 0 is gone, 1 fully there.
  float presence_ = 0;
};

}  // namespace fb
