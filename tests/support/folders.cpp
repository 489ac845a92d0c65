/*
 * Gives tests the folders set at build time, and temporary ones that last as long as their object.
 */
#include "support/folders.h"

#include <cstdlib>

namespace fb::test {

std::filesystem::path ProjectFolder() { return PROJECT_DIR; }
std::filesystem::path ContentBuildFolder() { return CONTENT_DIR; }
std::filesystem::path ProgramFolder() { return PROGRAM_DIR; }

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "fiveblades-XXXXXX";
  // mkdtemp writes the real name over the six X's in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // Taking an error code keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace fb::test
