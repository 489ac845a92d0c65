/*
 * Reads whole files and replaces them in one stroke: the bytes go to a draft in the same folder,
 * which is then renamed over the file. Errors are logged from errno, so each message is made
 * before the next system call can change it.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/device/log.h"

namespace fb::Files {
namespace {

namespace fs = std::filesystem;

struct Closer {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Closer>;

// An empty span skips fwrite, which would return 0 and look like a failure. The flush must precede
// fdatasync, which knows nothing of bytes still in the stream's buffer.
bool WriteDraft(const fs::path& file, std::span<const std::uint8_t> bytes, Sync sync) {
  const Stream stream(std::fopen(file.c_str(), "wb"));
  return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
         std::fflush(stream.get()) == 0 && (sync == Sync::Skip || fdatasync(fileno(stream.get())) == 0);
}

bool Fail(const fs::path& file, const fs::path& draft) {
  Log::Error("cannot write {}: {}", file.string(), std::strerror(errno));
  // Comes after the message, since unlink may overwrite errno.
  unlink(draft.c_str());
  return false;
}

/// A rename lives in the folder, and until the folder reaches the disk a power cut may undo it. A failure is
/// an error line: the file is in place, but the disk may not yet know it.
void SyncFolderOf(const fs::path& file) {
  // A bare name such as "a.bin" has no parent path, so its folder is the current one.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  if (!synced) Log::Error("cannot sync the folder of {}: {}", file.string(), std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  const Stream stream(error ? nullptr : std::fopen(file.c_str(), "rb"));
  if (!stream) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  // An empty file gives an empty vector, not nothing. One that shrank since its size was taken
  // counts as unreadable.
  if (size > 0 && std::fread(bytes.data(), size, 1, stream.get()) != 1) return std::nullopt;
  return bytes;
}

bool WriteAll(const fs::path& file, std::span<const std::uint8_t> bytes, Sync sync) {
  const fs::path draft = DraftOf(file);
  if (!WriteDraft(draft, bytes, sync) || std::rename(draft.c_str(), file.c_str()) != 0)
    return Fail(file, draft);
  if (sync == Sync::Wait) SyncFolderOf(file);
  return true;
}

bool MoveOver(const fs::path& draft, const fs::path& file) {
  // Does not go through Fail, which would delete the draft.
  if (std::rename(draft.c_str(), file.c_str()) != 0) {
    Log::Error("cannot move {} over its file: {}", draft.string(), std::strerror(errno));
    return false;
  }
  SyncFolderOf(file);
  return true;
}

fs::path DraftOf(const fs::path& file) { return WithSuffix(file, ".new"); }

void KeepAside(const fs::path& file) {
  if (!Exists(file)) return;
  fs::path aside = WithSuffix(file, ".damaged");
  // A rename would silently replace an earlier copy, so with ".damaged" and ".damaged2" taken this
  // settles on ".damaged3".
  for (int number = 2; Exists(aside); ++number) aside = WithSuffix(file, fmt::format(".damaged{}", number));
  if (std::rename(file.c_str(), aside.c_str()) == 0) return SyncFolderOf(file);
  Log::Error("cannot keep {} aside: {}", file.string(), std::strerror(errno));
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  // An error while looking counts as not there.
  return fs::exists(file, ignored);
}

// Appends to the name itself; the / operator would start a new path component.
fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

}  // namespace fb::Files
