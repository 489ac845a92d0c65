/*
 * Turns JSON text into a Data tree and back, through nlohmann's ordered JSON so that maps keep
 * their order. Both directions recurse once per level of nesting. FromJson limits the depth during
 * the parse, before its own recursion begins.
 */
#include <nlohmann/json.hpp>

#include "platform/content/data.h"

namespace fb {
namespace {

using Json = nlohmann::ordered_json;

/// Answers from the network are read too, and must not exhaust the stack.
constexpr int kDeepestNesting = 128;

Data Convert(const Json& json, const SourcePlace& place) {
  if (json.is_null()) return Data(Data::Kind::Null, place);
  if (json.is_string()) return Data(json.get<std::string>(), place);
  // Null and strings have to be handled first: they are primitive too, and dump would put a string
  // in quotes.
  if (json.is_primitive()) return Data(json.dump(), place);
  Data data(json.is_array() ? Data::Kind::List : Data::Kind::Map, place);
  data.Items().reserve(json.size());
  for (auto item = json.begin(); item != json.end(); ++item) {
    json.is_array() ? data.Push(Convert(*item, place)) : data.Set(item.key(), Convert(*item, place));
  }
  return data;
}

/// A number or truth value is written bare when its text survives the round trip.
Json ConvertScalar(const Data& data) {
  const std::string& text = data.AsText();
  // Without this test the texts "null" and "[1]" would survive the round trip below and turn into
  // a null and a list.
  if (!data.IsNumber() && text != "true" && text != "false") return text;
  const Json bare = Json::parse(text, nullptr, false);
  // "100" is written as 100, but "007700" is not valid JSON and "1.50" comes back as "1.5", so
  // both stay strings.
  return !bare.is_discarded() && bare.dump() == text ? bare : Json(text);
}

Json Convert(const Data& data) {
  if (data.IsNull()) return nullptr;
  if (data.IsScalar()) return ConvertScalar(data);
  Json json = data.IsList() ? Json::array() : Json::object();
  for (const Data& item : data.Items()) {
    (data.IsList() ? json.emplace_back() : json[item.Key()]) = Convert(item);
  }
  return json;
}

}  // namespace

Data Data::FromJson(std::string_view json, const std::string& fileName) {
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw ContentError(fileName + ": nested too deeply");
    return true;
  };
  // The false silences only the parser's own exceptions; the ContentError from limitDepth still
  // gets out.
  const Json parsed = Json::parse(json, limitDepth, false);
  if (parsed.is_discarded()) throw ContentError(fileName + ": not valid JSON");
  return Convert(parsed, {std::make_shared<const std::string>(fileName), 0});
}

std::string Data::ToJson() const { return Convert(*this).dump(); }

}  // namespace fb
