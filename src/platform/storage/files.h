#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace fb::Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& file);

/// Waiting for the disk is most of a write's time. Without it, a power cut may leave the file empty, or
/// undo its rename.
enum class Sync { Wait, Skip };

/// Writes beside the file, syncs, renames and syncs the folder, so that the file is always either the old or
/// the new one, and the new one once this is true. A failure is an error line; it leaves the old one unless
/// only the folder's sync failed.
bool WriteAll(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, Sync sync = Sync::Wait);
/// Where WriteAll puts the bytes before the rename. A process killed in between leaves it behind.
std::filesystem::path DraftOf(const std::filesystem::path& file);

/// Renames a damaged file, if it is there, to a free name that starts with "<name>.damaged".
void KeepAside(const std::filesystem::path& file);

bool Exists(const std::filesystem::path& file);
std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

}  // namespace fb::Files
