#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The baked files, read from zip packs (or, in the tools, from a folder).
namespace fb::Packs {

/// False when the file is missing or is no pack. Mounting the same one again does nothing.
bool Mount(const std::filesystem::path& pack);
void UnmountAll();
/// Whether the file opens as a pack and holds something.
bool IsPack(const std::filesystem::path& file);

bool Exists(const std::string& file);
/// Throws ContentError when the file is missing or damaged.
std::string Read(const std::string& file);

/// Told of every file that is found or read. The baker learns from it what the first scene needs.
void Observe(std::function<void(const std::string&)> observer);

}  // namespace fb::Packs
