#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// Every entry becomes `<folder>/<name>.png`. An entry has a `size` in pixels, a `view` in drawing units and
/// `layers`: pieces of SVG, so that a family of pictures can share them through templates.
void BakePictureSet(Job& job);

/// The SVG document of one such entry.
std::string ComposeSvg(const Data& picture);

}  // namespace fb::bake
