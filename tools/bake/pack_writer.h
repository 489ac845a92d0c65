#pragma once

#include <filesystem>

#include "bake/core/sources.h"

namespace fb::bake {

/// Writes these files of the baked folder into a zip file. Throws std::runtime_error.
void WritePack(const std::filesystem::path& pack, const std::filesystem::path& bakedFolder,
               const FileSet& files);

}  // namespace fb::bake
