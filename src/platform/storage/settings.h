#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace fb {

/// The saved settings. Reads come from memory; a write that changes a value is committed at once.
/// A key that is unset, or holds another type, reads as the fallback.
namespace Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Adds to the stored number, stopping at the ends of its range, and gives the sum.
int AddInt(std::string_view key, int amount);
/// Stores the value only when the present one is lower.
void RaiseInt(std::string_view key, int value, int fallback = 0);

/// A number outside the range is damage: an error line, and the fallback takes its place.
int GetIntInRange(std::string_view key, int lowest, int highest, int fallback);
template <class Enum>
Enum GetEnum(std::string_view key, Enum lowest, Enum highest) {
  const int first = static_cast<int>(lowest);
  return static_cast<Enum>(GetIntInRange(key, first, static_cast<int>(highest), first));
}
template <class Enum>
void SetEnum(std::string_view key, Enum value) {
  SetInt(key, static_cast<int>(value));
}

/// The writes made while one lives are stored together or not at all.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

}  // namespace Settings

/// Keeps the saved settings of a data folder open. A damaged store is kept aside and started afresh.
class SettingsStore {
 public:
  /// Throws std::runtime_error, with a line for the player, when the folder cannot be written.
  explicit SettingsStore(const std::filesystem::path& folder);
  ~SettingsStore();
};

}  // namespace fb
