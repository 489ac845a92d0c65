/*
 * Turns a palette name or hex digits into a color; a name is first swapped for its digits, so both
 * take the same path.
 */
#include "platform/math/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace fb {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"ink", "1c1a22"},    {"paper", "f1e6cf"}, {"vermilion", "d2402e"}, {"gold", "e3b04b"},
    {"indigo", "2b3f6b"}, {"pine", "2f5d46"},  {"jade", "7fb08a"},      {"stone", "8a8d94"},
    {"wood", "7a5136"},   {"blood", "9e1420"}, {"white", "ffffff"},     {"black", "000000"},
    {"clear", "00000000"}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, digits] : kPalette) {
    if (text == name) text = digits;
  }
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Parsing stops at the first character that is no hex digit, so "12345g" fails the test of the
  // end.
  if ((text.size() != 6 && text.size() != 8) || end != text.data() + text.size()) return std::nullopt;
  // Six digits get a full alpha: d2402e becomes d2402eff, whose red is 210 / 255, about 0.82.
  if (text.size() == 6) value = value << 8 | 0xff;
  const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace fb
