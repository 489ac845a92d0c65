#pragma once

#include "platform/widgets/control.h"

namespace fb {

/// Of the toggles below its object at most one is on, and a tap never turns that one off.
class ToggleGroup : public Component {};

class Toggle : public Control {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override { ShowMark(); }

  bool IsOn() const { return isOn_; }
  /// A change fires the signals, after those of the toggle that it turns off.
  void SetIsOn(bool on);

  /// Active while the toggle is on.
  Ref<SceneObject> mark;
  Signal onChanged;
  Signal onTurnedOn;

 private:
  void WhenLetGo(bool tapped) override;
  void ShowMark();
  void TurnOthersOff();

  bool isOn_ = false;
};

}  // namespace fb
