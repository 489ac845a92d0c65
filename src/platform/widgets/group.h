#pragma once

#include "platform/widgets/widget.h"

namespace fb {

/// Fades and locks its object and all below it.
class Group : public WidgetPart {
 public:
  void Describe(Description& d) override;
  void Adjust(Placement& placement) const override;

  /// Shown as if clamped to 0..1. At 0 fingers pass through.
  float alpha = 1;
  bool interactable = true;
  /// False lets fingers pass through.
  bool blocks = true;
};

}  // namespace fb
