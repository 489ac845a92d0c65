#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/content/data.h"

namespace fb::bake {

/// Names of source files, relative to the content folder.
using FileSet = std::set<std::string>;

/// The files of a content folder. Each is parsed once; any thread may ask.
class Sources {
 public:
  explicit Sources(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }
  const std::vector<std::string>& Files() const { return files_; }

  /// The YAML file that a name without ending means: "a/b" is "a/b.yaml", or else "a/b.<kind>.yaml".
  /// Empty when there is none.
  std::string Resolve(const std::string& name) const;
  /// As written, with its templates not yet expanded.
  const Data& Parsed(const std::string& file);

 private:
  std::filesystem::path folder_;
  std::vector<std::string> files_;
  std::mutex mutex_;
  std::map<std::string, Data> parsed_;
};

}  // namespace fb::bake
