/*
 * Reads typed values out of a tree that stores scalars as text, and edits its maps and lists. The
 * conversions parse the text on each call and throw through Fail, whose message Locate builds. A
 * map is a vector of keyed items, so a lookup walks it in order, and an append can invalidate
 * pointers that Find gave out.
 */
#include "platform/content/data.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace fb {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12px" is no number and "1.5" no int. from_chars also takes
  // "inf" and "nan", which the last test turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool Data::IsNumber() const { return IsScalar() && ParseNumber<float>(text_); }

const std::string& Data::AsText() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

float Data::AsFloat() const {
  if (const auto value = ParseNumber<float>(AsText())) return *value;
  Fail(fmt::format("\"{}\" is not a number", text_));
}

int Data::AsInt() const {
  if (const auto value = ParseNumber<int>(AsText())) return *value;
  Fail(fmt::format("\"{}\" is not a whole number", text_));
}

bool Data::AsBool() const {
  if (AsText() != "true" && text_ != "false") Fail(fmt::format("\"{}\" is neither true nor false", text_));
  return text_ == "true";
}

const Data* Data::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Data& item : items_) {
    if (item.key_ == key) return &item;
  }
  return nullptr;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::operator[](std::string_view key) const {
  if (const Data* found = Find(key)) return *found;
  Fail(fmt::format("\"{}\" is missing", key));
}

Data& Data::Set(std::string key, Data value) {
  // Set before the lookup, because Find answers only for a map.
  kind_ = Kind::Map;
  value.key_ = std::move(key);
  if (Data* old = Find(value.key_)) return *old = std::move(value);
  return items_.emplace_back(std::move(value));
}

void Data::Erase(std::string_view key) {
  std::erase_if(items_, [key](const Data& item) { return item.key_ == key; });
}

Data& Data::Push(Data item) {
  kind_ = Kind::List;
  // An item copied out of a map would otherwise show its old key in error messages.
  item.key_.clear();
  return items_.emplace_back(std::move(item));
}

std::string Data::Locate(std::string_view message) const {
  std::string text = place_.file ? *place_.file : "content";
  if (place_.line > 0) text += fmt::format(":{}", place_.line);
  if (!key_.empty()) text += ": " + key_;
  return fmt::format("{}: {}", text, message);
}

}  // namespace fb
