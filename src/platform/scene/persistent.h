#pragma once

#include "platform/scene/component.h"

namespace fb {

/// The first component to claim the reference keeps it and lives for the whole run. A later copy removes its
/// whole object at once, and is answered false.
template <class T>
bool ClaimForRun(Ref<T>& instance, T& component) {
  if (instance) {
    component.Object().DestroyNow();
    return false;
  }
  instance = &component;
  component.Object().KeepAcrossScenes();
  return true;
}

}  // namespace fb
