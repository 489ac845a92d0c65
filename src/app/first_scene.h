#pragma once

#include <string>

namespace fb {

/// Loads the first scene of a run.
void EnterFirstScene();

/// Makes the persistent objects, starts the mode that the scene belongs to and loads the scene.
/// Throws std::runtime_error, with a line for the player, for an unknown name.
void EnterSceneDirectly(const std::string& name);

}  // namespace fb
