#pragma once

#include "bake/core/job.h"
#include "bake/models/glb_writer.h"

namespace fb::bake {

/// See docs/content/models.md. Throws ContentError.
ModelData BuildModel(const Data& source);

/// `<path>.model.yaml` to `<path>.glb`.
void BakeModel(Job& job);
/// Each entry of `<folder>/<any>.models.yaml` to `<folder>/<entry>.glb`.
void BakeModelSet(Job& job);

}  // namespace fb::bake
