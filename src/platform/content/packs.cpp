/*
 * Serves baked files out of packs that PhysFS overlays in a single tree. Mount, IsPack and Exists
 * start PhysFS when needed. Read goes through Exists, so the observer hears of a file at each
 * successful check and again at the read, and has to put up with repeats.
 */
#include "platform/content/packs.h"

#include <physfs.h>

#include <memory>
#include <vector>

#include "platform/content/data.h"

namespace fb {
namespace {

std::vector<std::string> mounted;
std::function<void(const std::string&)> fileObserver;

void Initialise() {
  if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
}

bool HasEntries(const char* folder) {
  const std::unique_ptr<char*, void (*)(void*)> names(PHYSFS_enumerateFiles(folder), PHYSFS_freeList);
  return names && *names;
}

}  // namespace

bool Packs::Mount(const std::filesystem::path& pack) {
  Initialise();
  if (PHYSFS_getMountPoint(pack.c_str())) return true;
  // The 1 appends the pack to the search path: where two packs hold the same file, the one mounted
  // first wins.
  if (!PHYSFS_mount(pack.c_str(), nullptr, 1)) return false;
  mounted.push_back(pack);
  return true;
}

void Packs::UnmountAll() {
  for (const std::string& pack : mounted) PHYSFS_unmount(pack.c_str());
  mounted.clear();
}

bool Packs::IsPack(const std::filesystem::path& file) {
  Initialise();
  // A pack in use is answered here, because the unmount below would take it away from its users.
  if (PHYSFS_getMountPoint(file.c_str())) return true;
  constexpr const char* kProbe = "pack-probe";
  // A folder of its own keeps the entries of other packs out of the count.
  if (!PHYSFS_mount(file.c_str(), kProbe, 1)) return false;
  const bool filled = HasEntries(kProbe);
  PHYSFS_unmount(file.c_str());
  return filled;
}

bool Packs::Exists(const std::string& file) {
  Initialise();
  const bool found = PHYSFS_exists(file.c_str());
  if (found && fileObserver) fileObserver(file);
  return found;
}

std::string Packs::Read(const std::string& file) {
  if (!Exists(file)) throw ContentError(file + ": not in the content packs");
  const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> handle(PHYSFS_openRead(file.c_str()),
                                                                   PHYSFS_close);
  // A failed open gives -1 and so shares the error below with a short read. An empty file has
  // length 0 and reads as an empty string.
  const PHYSFS_sint64 length = handle ? PHYSFS_fileLength(handle.get()) : -1;
  std::string bytes(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length < 0 || PHYSFS_readBytes(handle.get(), bytes.data(), bytes.size()) != length) {
    throw ContentError(file + ": damaged in its content pack");
  }
  return bytes;
}

void Packs::Observe(std::function<void(const std::string&)> observer) { fileObserver = std::move(observer); }

}  // namespace fb
