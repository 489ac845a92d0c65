#pragma once

#include "bake/core/job.h"
#include "bake/models/glb_writer.h"

namespace fb::bake {

/// A fighter with its clips (see docs/content/figures.md). Throws ContentError.
ModelData BuildFigure(const Data& source);
/// The figure in two pieces, each on a skeleton of its own, with the clip in which they fall.
ModelData BuildCutBody(const Data& source, const Data& cut);

/// `<path>.figure.yaml` to `<path>.glb`, and each of its cuts to `<path>_<cut>.glb`.
void BakeFigure(Job& job);

}  // namespace fb::bake
