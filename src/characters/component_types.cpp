#include "app/component_types.h"

#include "platform/scene/component_registry.h"

namespace fb {

void RegisterCharacterTypes() {}

}  // namespace fb
