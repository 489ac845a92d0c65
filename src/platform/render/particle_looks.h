#pragma once

#include "platform/render/particles.h"

namespace fb {

/// One picture of all the built-in looks, so that different effects share a draw call.
const Texture& ParticleLooks();
/// Where a look lies in it.
Rect CellOf(Particles::Look look);

}  // namespace fb
