#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "bake/core/job.h"

namespace fb::bake {

/// In the order in which endings are tried.
std::span<const Recipe> Recipes();

/// Brings a folder of baked files up to date with a content folder.
class Baker {
 public:
  struct Result {
    int baked = 0;
    int removed = 0;
    std::vector<std::string> errors;
  };

  /// `codeFolder` is tools/bake. What was baked from what is kept in a file beside the output folder.
  Baker(Sources& sources, std::filesystem::path codeFolder, std::filesystem::path outputFolder);

  /// With a filter, only the sources whose name contains it.
  Result Run(const std::string& filter = {});

 private:
  struct Task {
    std::string source;
    const Recipe* recipe;
  };

  std::vector<Task> StaleTasks(const std::string& filter);
  bool IsCurrent(const Task& task);
  void Bake(const Task& task, std::size_t total);
  void RemoveOrphans();
  std::string Fingerprint(const Recipe& recipe, const FileSet& inputs);
  std::size_t HashOf(const std::filesystem::path& path);

  Sources& sources_;
  std::filesystem::path codeFolder_;
  std::filesystem::path outputFolder_;
  std::filesystem::path ledgerFile_;
  std::mutex mutex_;
  Data ledger_;
  std::map<std::filesystem::path, std::size_t> hashes_;
  Result result_;
};

}  // namespace fb::bake
