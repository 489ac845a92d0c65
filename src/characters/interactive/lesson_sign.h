#pragma once

#include "platform/scene/component.h"

namespace fb {

/// A card of the courtyard that teaches one thing. It shows while the player stands in its volume: the
/// stretch of the way where that lesson is on and the card, seen from there, lies whole on the screen clear
/// of the controls. A card shown from farther off would be cut by the screen's edge or slide over the
/// joystick.
class LessonSign : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  Ref<SceneObject> Card;

 private:
  /// Shows this card and hides every other.
  void ShowAlone();

  bool playerIn_ = false;
};

}  // namespace fb
