#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// A mistake in content. The message names the file, the line and the value.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where a value was written. Baked files know their name only.
struct SourcePlace {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// A tree of texts, lists and maps: what a content file or a JSON answer holds. Numbers and truth values
/// are kept as their text, so "100" and "007700" can still be a label and a colour. Maps keep their order.
class Data {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Data() = default;
  explicit Data(Kind kind, SourcePlace place = {}) : kind_(kind), place_(std::move(place)) {}
  explicit Data(std::string text, SourcePlace place = {})
      : kind_(Kind::Scalar), text_(std::move(text)), place_(std::move(place)) {}

  /// Throws ContentError for anything but JSON.
  static Data FromJson(std::string_view json, const std::string& fileName);
  std::string ToJson() const;

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool IsNumber() const;

  /// Each throws ContentError when the value is something else.
  const std::string& AsText() const;
  float AsFloat() const;
  int AsInt() const;
  bool AsBool() const;

  /// The items of a list or the values of a map; none for anything else.
  const std::vector<Data>& Items() const { return items_; }
  std::vector<Data>& Items() { return items_; }
  /// The name under which this value stands in its map.
  const std::string& Key() const { return key_; }

  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  /// Throws ContentError when the key is missing.
  const Data& operator[](std::string_view key) const;

  /// Replaces the key's value in place, or appends it.
  Data& Set(std::string key, Data value);
  void Erase(std::string_view key);
  Data& Push(Data item);

  const SourcePlace& Place() const { return place_; }
  /// "file:line: key: message".
  std::string Locate(std::string_view message) const;
  [[noreturn]] void Fail(std::string_view message) const { throw ContentError(Locate(message)); }

 private:
  Kind kind_ = Kind::Null;
  std::string key_;
  std::string text_;
  std::vector<Data> items_;
  SourcePlace place_;
};

}  // namespace fb
