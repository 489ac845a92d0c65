#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// "a/b.svg" becomes "a/b.png", of the drawing's own size. A line `<?include icons/shared.defs?>` stands for
/// the text of that content file.
void BakePicture(Job& job);

}  // namespace fb::bake
