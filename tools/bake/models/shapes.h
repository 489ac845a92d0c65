#pragma once

#include "bake/models/fields.h"
#include "bake/models/triangles.h"

namespace fb::bake {

/// The shape that a node names, if any, around its own origin (see docs/content/models.md).
Triangles BuildShape(Fields& node, const Color& color);

}  // namespace fb::bake
