#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb {

/// Bytes that are no BSON document, or a document that lacks what was asked of it.
struct BsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A BSON document of the types that the game stores. Elements keep their order.
class BsonDocument {
 public:
  using Bytes = std::vector<std::uint8_t>;
  struct Element;

  /// Throws BsonError, also for bytes that are not the encoding of what they hold, such as a false length
  /// or bytes past the end.
  static BsonDocument Decode(std::span<const std::uint8_t> bytes);
  Bytes Encode() const;

  template <class T>
  void Add(std::string_view key, T value);
  /// Throws BsonError when the key is missing or holds another type.
  template <class T>
  const T& Get(std::string_view key) const;

  std::vector<Element> elements;
};

struct BsonDocument::Element {
  std::string key;
  std::variant<std::int32_t, double, bool, Bytes, BsonDocument> value;
};

template <class T>
void BsonDocument::Add(std::string_view key, T value) {
  elements.push_back({std::string(key), std::move(value)});
}

template <class T>
const T& BsonDocument::Get(std::string_view key) const {
  for (const Element& element : elements) {
    if (element.key == key && std::holds_alternative<T>(element.value)) return std::get<T>(element.value);
  }
  throw BsonError('"' + std::string(key) + "\" is missing or of the wrong type");
}

}  // namespace fb
