#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace fb::test {

/// Stands between this process and the disk's syncs, those of the saved settings' library included. While
/// one lives, each sync of a file or a folder is recorded and may be made to fail.
class DiskSyncs {
 public:
  DiskSyncs();
  ~DiskSyncs();
  DiskSyncs(const DiskSyncs&) = delete;
  DiskSyncs& operator=(const DiskSyncs&) = delete;

  /// Everything synced so far, oldest first: the file, or the folder, without symbolic links.
  std::vector<std::filesystem::path> synced;
  /// Asked before each sync, with what it syncs; true makes the sync fail as a failing disk would.
  std::function<bool(const std::filesystem::path&)> fails = [](const std::filesystem::path&) {
    return false;
  };

  /// How many syncs so far were of this file or folder.
  int Count(const std::filesystem::path& path) const;
};

}  // namespace fb::test
