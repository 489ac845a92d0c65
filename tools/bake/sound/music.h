#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// Plays a score on sampled instruments, into `<path>.ogg`.
void BakeMusic(Job& job);

}  // namespace fb::bake
