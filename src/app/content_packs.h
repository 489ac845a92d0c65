#pragma once

#include <filesystem>

namespace fb {

/// The small pack that holds the first scene; it lies beside the program.
std::filesystem::path FirstPackIn(const std::filesystem::path& programFolder);

/// Where a store puts the expansion file, which holds everything else.
std::filesystem::path ExpansionFileIn(const std::filesystem::path& storageFolder);

/// Mounts the first pack and, when it is there, the expansion file; tells whether that one was.
/// Throws std::runtime_error, with a line for the player, when the first pack is missing or damaged.
bool MountContentPacks(const std::filesystem::path& programFolder,
                       const std::filesystem::path& storageFolder);

}  // namespace fb
