#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/sources.h"

namespace fb::bake {

/// Builds scenes and templates from their sources, with the game's own components and against the baked
/// files, without running them: what the game would trip over is reported with its file and line.
class SceneCheck {
 public:
  SceneCheck(Sources& sources, const std::filesystem::path& bakedFolder);
  ~SceneCheck();

  /// With a filter, only the sources whose name contains it.
  std::vector<std::string> CheckAll(const std::string& filter = {});
  /// The baked files that the first scene needs.
  FileSet FilesOfFirstScene();

 private:
  std::vector<std::string> Check(const std::string& document);

  Sources& sources_;
};

}  // namespace fb::bake
