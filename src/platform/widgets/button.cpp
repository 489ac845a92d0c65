/*
 * Turns a finger's press and release into signals; a tap also clicks, after the release has been
 * signalled.
 */
#include "platform/widgets/button.h"

namespace fb {

void Button::Describe(Description& d) {
  Control::Describe(d);
  d.Field("onClick", onClick);
  d.Field("onPress", onPress);
  d.Field("onRelease", onRelease);
  d.Method("Click", this, &Button::Click);
}

void Button::Click() {
  if (IsLive() && interactable) onClick.Fire();
}

void Button::WhenLetGo(bool tapped) {
  onRelease.Fire();
  if (tapped) Click();
}

}  // namespace fb
