#pragma once

#include <set>

#include "platform/content/description.h"

namespace fb::bake {

/// Reads a map's entries and remembers which were asked for, so that a misspelt key is found.
class Fields {
 public:
  explicit Fields(const Data& map);

  const Data* Find(std::string_view key);
  template <class T>
  T Get(std::string_view key, T fallback) {
    const Data* value = Find(key);
    return value ? ReadAs<T>(*value) : fallback;
  }
  /// From `at`, `turn` and `scale`.
  Mat4 Placement();

  /// Throws ContentError for the first key that nobody asked for.
  void RejectTheRest() const;

 private:
  const Data& map_;
  std::set<const Data*> taken_;
};

/// A yaw, or [pitch, yaw, roll].
Vec3 ReadAngles(const Data& data);
/// Throws ContentError unless the list has `least` to `most` items.
const std::vector<Data>& ListOf(const Data& data, std::size_t least, std::size_t most = SIZE_MAX);

}  // namespace fb::bake
