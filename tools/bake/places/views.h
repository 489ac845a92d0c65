// Where the play camera stands in the scenes that show a place.
#pragma once

#include <vector>

#include "bake/core/job.h"
#include "platform/math/math.h"

namespace fb::bake {

/// The camera offsets of every scene that inserts the job's place: each camera volume's, and each
/// fighter's own. Throws ContentError when no scene shows the place.
std::vector<Vec3> CameraViewsOf(Job& job);

}  // namespace fb::bake
