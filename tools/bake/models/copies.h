#pragma once

#include "bake/models/fields.h"
#include "platform/math/random.h"

namespace fb::bake {

/// Where a node stands: once, or as often as its `repeat`, `ring`, `places` and `scatter` say.
std::vector<Mat4> PlaceCopies(Fields& node, RandomSource& random);

/// Each coordinate lies within plus or minus its reach.
Vec3 RandomOffset(const Vec3& reach, RandomSource& random);

}  // namespace fb::bake
