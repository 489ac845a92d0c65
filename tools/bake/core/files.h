#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fb::bake {

/// Both throw std::runtime_error. Writing makes the folders on the way.
std::string ReadWholeFile(const std::filesystem::path& file);
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below the folder, relative to it and sorted.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);

}  // namespace fb::bake
