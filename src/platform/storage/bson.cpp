#include "platform/storage/bson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace fb {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const auto& number) { return number; }
Json ToJson(const BsonDocument::Bytes& bytes) { return Json::binary(bytes); }
Json ToJson(const BsonDocument& document) {
  Json object = Json::object();
  for (const BsonDocument::Element& element : document.elements)
    object[element.key] = std::visit([](const auto& value) { return ToJson(value); }, element.value);
  return object;
}

/// Elements of other types are left out.
BsonDocument FromJson(const Json& object) {
  BsonDocument document;
  for (const auto& [key, value] : object.items()) {
    if (value.is_object()) document.Add(key, FromJson(value));
    if (value.is_binary()) document.Add<BsonDocument::Bytes>(key, value.get_binary());
    if (value.is_boolean()) document.Add(key, value.get<bool>());
    if (value.is_number_float()) document.Add(key, value.get<double>());
    if (value.is_number_integer() && std::in_range<std::int32_t>(value.get<std::int64_t>()))
      document.Add(key, value.get<std::int32_t>());
  }
  return document;
}

}  // namespace

BsonDocument BsonDocument::Decode(std::span<const std::uint8_t> bytes) {
  Json json;
  try {
    json = Json::from_bson(bytes.begin(), bytes.end());
  } catch (const Json::exception&) {
    throw BsonError("it is cut off or malformed");
  }
  // The reader takes the documents' lengths on trust, where other readers refuse a false one. What the game
  // writes is always the encoding of what it holds.
  if (!std::ranges::equal(Json::to_bson(json), bytes)) throw BsonError("a length in it is false");
  return FromJson(json);
}

BsonDocument::Bytes BsonDocument::Encode() const { return Json::to_bson(ToJson(*this)); }

}  // namespace fb
