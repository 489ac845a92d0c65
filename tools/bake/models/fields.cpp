/*
 * Looks entries up in a map and keeps the address of what it found, so that RejectTheRest, called
 * after the last lookup, can fail on an entry that nobody took.
 */
#include "bake/models/fields.h"

#include <fmt/format.h>

namespace fb::bake {

Fields::Fields(const Data& map) : map_(map) {
  if (!map.IsMap()) map.Fail("a map is expected");
}

const Data* Fields::Find(std::string_view key) {
  const Data* value = map_.Find(key);
  // A missing key adds a null, which matches no entry's address in RejectTheRest.
  taken_.insert(value);
  return value;
}

Mat4 Fields::Placement() {
  return Compose(Get("at", kZero), Get("turn", kNoRotation), Get("scale", Vec3(1)));
}

void Fields::RejectTheRest() const {
  for (const Data& entry : map_.Items()) {
    if (!taken_.contains(&entry)) entry.Fail("this key means nothing here");
  }
}

Vec3 ReadAngles(const Data& data) {
  // A lone 90 becomes {0, 90, 0}.
  return data.IsScalar() ? Vec3(0, data.AsFloat(), 0) : ReadAs<Vec3>(data);
}

const std::vector<Data>& ListOf(const Data& data, std::size_t least, std::size_t most) {
  if (!data.IsList() || data.Items().size() < least)
    data.Fail(fmt::format("a list of at least {} is expected", least));
  if (data.Items().size() > most) data.Fail(fmt::format("a list of at most {} is expected", most));
  return data.Items();
}

}  // namespace fb::bake
