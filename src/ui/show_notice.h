#pragma once

#include "platform/scene/component.h"

namespace fb {

/// Shows an object for that many scaled seconds. Of two that overlap, the first to end hides it.
inline Sequence ShowNotice(Ref<SceneObject> notice, float seconds) {
  notice->SetActive(true);
  co_await Seconds(seconds);
  notice->SetActive(false);
}

}  // namespace fb
