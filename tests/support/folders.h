#pragma once

#include <filesystem>

namespace fb::test {

std::filesystem::path ProjectFolder();
/// Holds baked/, the first pack and storage/.
std::filesystem::path ContentBuildFolder();
std::filesystem::path ProgramFolder();

/// An empty folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace fb::test
