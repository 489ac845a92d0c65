// The names of types and enumeration values, as the compiler spells them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace fb {
namespace detail {

/// The last identifier of a function signature's first template argument; empty for a cast number.
constexpr std::string_view LastIdentifier(std::string_view signature) {
  signature.remove_prefix(signature.find(" = ") + 3);
  signature = signature.substr(0, signature.find_first_of(";]"));
  if (signature.ends_with('>') || (signature.starts_with('(') && !signature.starts_with("(anonymous")))
    return {};
  return signature.substr(signature.rfind(':') + 1);
}

template <auto Value>
constexpr std::string_view ValueName() {
  return LastIdentifier(__PRETTY_FUNCTION__);
}

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueCount = 35;

template <class Enum>
inline constexpr auto kEnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{ValueName<static_cast<Enum>(Index + kLowestEnumValue)>()...};
}
(std::make_integer_sequence<int, kEnumValueCount>{});

}  // namespace detail

/// Without namespaces.
template <class T>
constexpr std::string_view TypeName() {
  return detail::LastIdentifier(__PRETTY_FUNCTION__);
}

/// Empty for a value that has no name. Serves scoped enumerations with values from -1 to 33.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value);
  if (index < detail::kLowestEnumValue || index >= detail::kLowestEnumValue + detail::kEnumValueCount)
    return {};
  return detail::kEnumNames<Enum>[index - detail::kLowestEnumValue];
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (int i = 0; i < detail::kEnumValueCount && !name.empty(); ++i) {
    if (detail::kEnumNames<Enum>[i] == name) return static_cast<Enum>(i + detail::kLowestEnumValue);
  }
  return std::nullopt;
}

}  // namespace fb
