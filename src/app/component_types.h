#pragma once

namespace fb {

/// Lets content name every component of the game and of the engine layer.
void RegisterComponentTypes();

// Each folder lists its own, in its component_types.cpp.
void RegisterGameTypes();
void RegisterAiTypes();
void RegisterCharacterTypes();
void RegisterUiTypes();
void RegisterServiceTypes();

}  // namespace fb
