#pragma once

#include "platform/engine.h"

namespace fb {

/// Runs at 60 frames of logic a second until the game asks to end. A slow display gets fewer pictures.
void RunPaced(Engine& engine, bool draw);

/// Runs as fast as it can, and stops early when the game asks to end. Only the last frame is drawn.
void RunUnpaced(Engine& engine, int frames);

}  // namespace fb
