#include "support/disk_syncs.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace fb::test {
namespace {

namespace fs = std::filesystem;

DiskSyncs* watching = nullptr;

fs::path PathOf(int descriptor) {
  std::error_code unknown;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), unknown);
}

/// The C library's own sync of that name, after the watch has had its say.
int Sync(const char* name, int descriptor) {
  if (watching) {
    const fs::path path = PathOf(descriptor);
    watching->synced.push_back(path);
    if (watching->fails(path)) {
      errno = EIO;
      return -1;
    }
  }
  const auto disk = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name));
  return disk(descriptor);
}

}  // namespace

DiskSyncs::DiskSyncs() { watching = this; }
DiskSyncs::~DiskSyncs() { watching = nullptr; }

int DiskSyncs::Count(const fs::path& path) const {
  return static_cast<int>(std::ranges::count(synced, fs::weakly_canonical(path)));
}

}  // namespace fb::test

// These take the C library's place for the whole test program, so the watch sees the syncs of every library.
extern "C" int fsync(int descriptor) { return fb::test::Sync("fsync", descriptor); }
extern "C" int fdatasync(int descriptor) { return fb::test::Sync("fdatasync", descriptor); }
