#include "platform/engine.h"
#include "platform/scene/component_registry.h"

namespace fb {

void RegisterPlatformTypes() {}

}  // namespace fb
