/*
 * Flips on a tap and keeps its mark in step with its state. Inside a ToggleGroup, turning one on
 * turns the group's others off first.
 */
#include "platform/widgets/toggle.h"

namespace fb {

void Toggle::Describe(Description& d) {
  Control::Describe(d);
  d.Field("isOn", isOn_);
  d.Field("mark", mark);
  d.Field("onChanged", onChanged);
  d.Field("onTurnedOn", onTurnedOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // The others get `false`, which never comes back here, so the recursion ends after one level.
  if (on) TurnOthersOff();
  ShowMark();
  onChanged.Fire();
  if (on) onTurnedOn.Fire();
}

void Toggle::WhenLetGo(bool tapped) {
  // Within a group this is `true` whatever the state, so tapping the one that is on changes
  // nothing.
  if (tapped) SetIsOn(!isOn_ || Object().GetInParents<ToggleGroup>());
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(isOn_);
}

void Toggle::TurnOthersOff() {
  const Ref<ToggleGroup> group = Object().GetInParents<ToggleGroup>();
  if (!group) return;
  for (const Ref<Toggle>& other : group->Object().GetAllInChildren<Toggle>()) {
    if (other != this) other->SetIsOn(false);
  }
}

}  // namespace fb
