#pragma once

#include "bake/models/fields.h"
#include "bake/models/triangles.h"
#include "platform/math/random.h"

namespace fb::bake {

/// Works over one copy of a node as its `rough`, `top`, `fade`, `shade`, `vary`, `mottle`, `smooth` and
/// `open` say.
void Finish(Triangles& triangles, Fields& node, RandomSource& random);

}  // namespace fb::bake
