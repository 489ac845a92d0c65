/*
 * Reads, writes and lists files for the rest of the tool. Both streams are binary, so line ends
 * pass through unchanged on platforms that would otherwise translate them.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fb::bake {

std::string ReadWholeFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the test brings out errors that would otherwise show only when the buffer is
  // emptied on closing.
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no fixed order, and both Sources::Resolve and SceneCheck search the
  // list by bisection.
  std::ranges::sort(files);
  return files;
}

}  // namespace fb::bake
