#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// "a/b.<kind>.yaml" becomes "a/b.<kind>.json", with its templates expanded.
void BakeDocument(Job& job);

/// A file from a modelling, painting or sound tool goes into the packs as it is.
void CopyReadyMade(Job& job);

}  // namespace fb::bake
