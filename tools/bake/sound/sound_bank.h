#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// Every entry of a bank becomes `<folder>/<name>.ogg`, or `<name>_1.ogg` and so on when it has several
/// takes.
void BakeSoundBank(Job& job);

}  // namespace fb::bake
