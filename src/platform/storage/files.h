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
/// the new one, and the new one once this is true. A failure is an error line and leaves the old one. A
/// folder that cannot be synced is an error line too, though the file is then in place and this is true: a
/// power cut may bring back the old file, but beside its whole draft.
bool WriteAll(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, Sync sync = Sync::Wait);
/// Renames a synced draft over its file and syncs the folder: true once the file is the draft. Unlike a new
/// write, the draft is never opened, so a failure cannot lose it.
bool MoveOver(const std::filesystem::path& draft, const std::filesystem::path& file);
/// Where WriteAll puts the bytes before the rename. A process killed in between leaves it behind.
std::filesystem::path DraftOf(const std::filesystem::path& file);

/// Renames a damaged file, if it is there, to a free name that starts with "<name>.damaged", and syncs the
/// folder.
void KeepAside(const std::filesystem::path& file);

bool Exists(const std::filesystem::path& file);
std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

}  // namespace fb::Files
