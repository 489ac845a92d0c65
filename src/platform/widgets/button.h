#pragma once

#include "platform/widgets/control.h"

namespace fb {

class Button : public Control {
 public:
  void Describe(Description& d) override;

  /// Fires `onClick`, if the button is live and interactable.
  void Click();

  Signal onClick;
  Signal onPress;
  /// Follows every `onPress`, wherever the finger is lifted.
  Signal onRelease;

 private:
  void WhenHeld(const Vec2&) override { onPress.Fire(); }
  void WhenLetGo(bool tapped) override;
};

}  // namespace fb
