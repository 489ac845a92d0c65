#pragma once

#include "platform/render/texture.h"

namespace fb::gl {

/// A tile of broad (red), fine (green) and middling (blue) noise for clouds, brush marks, waves and
/// dissolving.
const Texture& NoiseTile();

}  // namespace fb::gl
