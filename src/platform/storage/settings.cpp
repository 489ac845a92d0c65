/*
 * Keeps the settings in a map filled once from the database, so reads never touch the disk. A
 * write changes the map first and then the database. One store serves the whole process: it exists
 * while a SettingsStore lives, and using the settings without it throws from store.value().
 */
#include "platform/storage/settings.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/device/log.h"
#include "platform/math/saturated.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_database.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

struct OpenStore {
  explicit OpenStore(const fs::path& file) : database(file), values(database.ReadAll()) {}

  // Must be declared before values, which is read from it during construction.
  SettingsDatabase database;
  SettingsDatabase::Values values;
  int openBatches = 0;
};
std::optional<OpenStore> store;

void MakeWritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error(error.message());
  if (access(folder.c_str(), W_OK) != 0) throw std::runtime_error(std::strerror(errno));
}

// Only Damaged leads to a fresh start; a locked file or a failing disk passes through, and the
// file stays where it is. By the time the handler runs, the failed attempt has closed its
// connection.
void OpenOrStartAfresh(const fs::path& file) {
  try {
    store.emplace(file);
  } catch (const SettingsDatabase::Damaged& damage) {
    Log::Error("the saved settings are damaged and start afresh: {}", damage.what());
    // The log and its index belong to the damaged database and must not meet the fresh one.
    for (const char* suffix : {"", "-wal", "-shm"}) Files::KeepAside(Files::WithSuffix(file, suffix));
    store.emplace(file);
  }
}

// Null both for a missing key and for another type. The pointer leads into the map, so a later Set
// changes what it shows.
template <class T>
const T* Find(std::string_view key) {
  const auto entry = store.value().values.find(key);
  return entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T, class Given>
T Get(std::string_view key, Given fallback) {
  const T* value = Find<T>(key);
  return value ? *value : T(fallback);
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
  // An equal value costs no commit. A value of another type is not found here and gets replaced,
  // type and all.
  if (const T* old = Find<T>(key); old && *old == value) return;
  auto entry = store->values.find(key);
  if (entry == store->values.end()) entry = store->values.try_emplace(std::string(key)).first;
  entry->second = T(value);
  store->database.Write(key, entry->second);
}

}  // namespace

SettingsStore::SettingsStore(const fs::path& folder) {
  try {
    MakeWritableFolder(folder);
    OpenOrStartAfresh(folder / "settings.db");
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(fmt::format("cannot save games in {}: {}", folder.string(), failure.what()));
  }
}

SettingsStore::~SettingsStore() { store.reset(); }

namespace Settings {

// True whatever the type, so GetInt may still give the fallback for a key that is there.
bool Has(std::string_view key) { return store.value().values.contains(key); }
int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}

void SetInt(std::string_view key, int value) { Set<int>(key, value); }
void SetFloat(std::string_view key, float value) { Set<float>(key, value); }
void SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

int AddInt(std::string_view key, int amount) {
  // An unset key counts as 0. With 2147483640 stored, adding 10 gives 2147483647.
  const int sum = SaturatedSum(GetInt(key), amount);
  SetInt(key, sum);
  return sum;
}

void RaiseInt(std::string_view key, int value, int fallback) {
  // An unset key stays unset unless the value exceeds the fallback.
  if (GetInt(key, fallback) < value) SetInt(key, value);
}

int GetIntInRange(std::string_view key, int lowest, int highest, int fallback) {
  const int* value = Find<int>(key);
  if (!value) return fallback;
  if (*value >= lowest && *value <= highest) return *value;
  // Logged before SetInt, which overwrites the number that value points at. With a range of 0 to 3
  // and a fallback of 0, a stored 7 is reported once and reads as 0 from then on.
  Log::Error("the saved setting \"{}\" is damaged: {} becomes {}", key, *value, fallback);
  SetInt(key, fallback);
  return fallback;
}

Batch::Batch() {
  // Only the outermost batch opens a transaction; one nested in it just moves the count from 1 to
  // 2 and back.
  if (store.value().openBatches++ == 0) store->database.Begin();
}

Batch::~Batch() {
  // The store must outlive the batch. Leaving the scope by an exception commits as well.
  if (--store->openBatches == 0) store->database.Commit();
}

}  // namespace Settings
}  // namespace fb
