/*
 * Registers the engine layer's component types first, then those of each game folder.
 */
#include "app/component_types.h"

#include "platform/engine.h"

namespace fb {

void RegisterComponentTypes() {
  RegisterPlatformTypes();
  RegisterGameTypes();
  RegisterAiTypes();
  RegisterCharacterTypes();
  RegisterUiTypes();
  RegisterServiceTypes();
}

}  // namespace fb
