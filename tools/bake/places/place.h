#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// `<path>.place.yaml` becomes the object `<path>`: its land, floors, props, water, shadows and colliders.
void BakePlace(Job& job);

}  // namespace fb::bake
