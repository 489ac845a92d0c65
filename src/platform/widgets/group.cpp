/*
 * Multiplies alpha into the placement it is handed and can only clear its two flags, never set
 * them.
 */
#include "platform/widgets/group.h"

namespace fb {

void Group::Describe(Description& d) {
  d.Field("alpha", alpha);
  d.Field("interactable", interactable);
  d.Field("blocks", blocks);
}

void Group::Adjust(Placement& placement) const {
  placement.tint.a *= Clamp01(alpha);
  placement.interactable &= interactable;
  placement.blocks &= blocks && alpha > 0;
}

}  // namespace fb
