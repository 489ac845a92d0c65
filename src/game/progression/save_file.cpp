#include "game/progression/save_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/storage/files.h"

namespace fb {
namespace {

/// Every file ends with this many zeros.
constexpr std::size_t kPaddingBytes = 128;

BsonDocument Wrapped(std::string_view name, BsonDocument inner) {
  BsonDocument outer;
  outer.Add(name, std::move(inner));
  return outer;
}

}  // namespace

void SaveFields::operator()(std::string_view key, float& value) const {
  double number = value;
  Carry(key, number);
  RequireInRange(key, std::abs(number) <= std::numeric_limits<float>::max());
  value = static_cast<float>(number);
}

void SaveFields::RequireInRange(std::string_view key, bool inRange) {
  if (!inRange) throw BsonError(fmt::format("\"{}\" is out of range", key));
}

SaveFile::SaveFile(const std::string& name, std::vector<std::string_view> nesting)
    : file_(Device::Facts().dataDirectory / name),
      copy_(Files::WithSuffix(file_, ".good")),
      drafts_{Files::DraftOf(file_), Files::DraftOf(copy_)},
      nesting_(std::move(nesting)) {}

// The copy follows the file whenever the file is in place, even when its folder could not be synced: a copy
// left older than the file would bring back lost progress, unsaid, the next time the file is damaged.
void SaveFile::Write(const Layout& layout) const {
  const BsonDocument::Bytes bytes = Encode(layout);
  if (Files::WriteAll(file_, bytes)) Files::WriteAll(copy_, bytes);
}

// A whole draft of the file is never older than the file: the draft is synced before its rename, which a
// power cut may undo. It is moved over the file, since writing it again would empty the only copy of the
// newest values first. The copy's draft is written after the file, so it is newer than the copy only, and
// is taken only when the file is damaged.
bool SaveFile::Read(const Layout& layout) const {
  if (ReadWhole(drafts_[0], layout)) {
    if (Files::MoveOver(drafts_[0], file_)) Files::WriteAll(copy_, Encode(layout));
    return true;
  }
  if (ReadOrKeepAside(file_, layout)) return true;
  if (!ReadWhole(drafts_[1], layout) && !(Files::Exists(copy_) && ReadOrKeepAside(copy_, layout)))
    return false;
  Write(layout);
  return true;
}

bool SaveFile::IsNew() const { return !Files::Exists(file_) && !Files::Exists(copy_) && !HasWholeDraft(); }

bool SaveFile::HasDrafts() const { return std::ranges::any_of(drafts_, Files::Exists); }

bool SaveFile::HasWholeDraft() const { return IsWhole(drafts_[0]); }

BsonDocument::Bytes SaveFile::Encode(const Layout& layout) const {
  BsonDocument document;
  layout(SaveFields::Writing(document));
  for (auto name = nesting_.rbegin(); name != nesting_.rend(); ++name)
    document = Wrapped(*name, std::move(document));
  document.Add("bytes", BsonDocument::Bytes(kPaddingBytes));
  return document.Encode();
}

void SaveFile::ReadFrom(const std::filesystem::path& file, const Layout& layout) const {
  const auto bytes = Files::ReadAll(file);
  if (!bytes) throw BsonError("it is missing or unreadable");
  const BsonDocument root = BsonDocument::Decode(*bytes);
  const BsonDocument* values = &root;
  for (const std::string_view name : nesting_) values = &values->Get<BsonDocument>(name);
  layout(SaveFields::Reading(*values));
}

bool SaveFile::ReadOrKeepAside(const std::filesystem::path& file, const Layout& layout) const {
  try {
    ReadFrom(file, layout);
    return true;
  } catch (const BsonError& damage) {
    Log::Error("the save file {} is damaged: {}", file.string(), damage.what());
    Files::KeepAside(file);
    return false;
  }
}

/// A draft that does not read whole was cut short, which is no damage.
bool SaveFile::ReadWhole(const std::filesystem::path& draft, const Layout& layout) const {
  if (!Files::Exists(draft)) return false;
  try {
    ReadFrom(draft, layout);
    return true;
  } catch (const BsonError&) {
    return false;
  }
}

bool SaveFile::IsWhole(const std::filesystem::path& draft) {
  const auto bytes = Files::ReadAll(draft);
  if (!bytes) return false;
  try {
    BsonDocument::Decode(*bytes);
    return true;
  } catch (const BsonError&) {
    return false;
  }
}

}  // namespace fb
