#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/names.h"
#include "platform/storage/bson.h"

namespace fb {

/// Carries a record's values into a document or out of it, so that each file's layout is written down once.
/// Reading throws BsonError for a value that is missing or out of range.
class SaveFields {
 public:
  static SaveFields Writing(BsonDocument& document) { return {&document, document}; }
  static SaveFields Reading(const BsonDocument& document) { return {nullptr, document}; }

  void operator()(std::string_view key, bool& value) const { Carry(key, value); }
  void operator()(std::string_view key, int& value) const { Carry(key, value); }
  /// Stored as a double.
  void operator()(std::string_view key, float& value) const;

  template <class Enum>
  void operator()(std::string_view key, Enum& value) const {
    int number = static_cast<int>(value);
    Carry(key, number);
    value = static_cast<Enum>(number);
    RequireInRange(key, !EnumName(value).empty());
  }

 private:
  SaveFields(BsonDocument* target, const BsonDocument& source) : target_(target), source_(source) {}

  template <class T>
  void Carry(std::string_view key, T& value) const {
    target_ ? target_->Add(key, value) : static_cast<void>(value = source_.Get<T>(key));
  }
  static void RequireInRange(std::string_view key, bool inRange);

  BsonDocument* target_;
  const BsonDocument& source_;
};

/// One record's file in the data folder, with a last good copy beside it.
class SaveFile {
 public:
  /// Names the record's values in their order. It refers to the record that is written or filled.
  using Layout = std::function<void(const SaveFields&)>;

  /// The values lie in nested sub-documents of these names, outermost first.
  SaveFile(const std::string& name, std::vector<std::string_view> nesting);

  /// Also takes the places of the drafts that a cut write left.
  void Write(const Layout& layout) const;
  /// Takes a whole draft of the file before the file itself. When the file is damaged, falls back on a whole
  /// draft of the copy, then on the copy. Repairs the file from what it took; false when none can be read.
  bool Read(const Layout& layout) const;
  /// Neither the file, nor its copy, nor a whole draft of the file is there.
  bool IsNew() const;
  /// A write was cut short, and its draft lies beside the file or its copy.
  bool HasDrafts() const;
  /// The file's draft reads whole: it holds the newest values, and a write through it could lose them.
  bool HasWholeDraft() const;

 private:
  BsonDocument::Bytes Encode(const Layout& layout) const;
  void ReadFrom(const std::filesystem::path& file, const Layout& layout) const;
  bool ReadOrKeepAside(const std::filesystem::path& file, const Layout& layout) const;
  bool ReadWhole(const std::filesystem::path& draft, const Layout& layout) const;
  static bool IsWhole(const std::filesystem::path& draft);

  std::filesystem::path file_;
  std::filesystem::path copy_;
  /// Newest first: the file's, then the copy's, which holds what the file held last.
  std::filesystem::path drafts_[2];
  std::vector<std::string_view> nesting_;
};

}  // namespace fb
