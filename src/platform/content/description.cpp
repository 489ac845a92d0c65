/*
 * Sets up the modes in which a Description walks through a type's Describe function, and reads the
 * basic value types from Data. When reading, each Field call takes its key from the map, and
 * RejectUnknownKeys then reports what is left over, so it must come after Describe. A Description
 * merely points at its map, name and argument, which must outlive it.
 */
#include "platform/content/description.h"

#include <fmt/core.h>

namespace fb {
namespace {

template <class Vector>
Vector ReadVector(const Data& data) {
  // One number fills every axis: 2 read as a Vec3 gives (2, 2, 2).
  if (data.IsScalar()) return Vector(data.AsFloat());
  if (!data.IsList() || std::ssize(data.Items()) != Vector::length()) {
    data.Fail(fmt::format("expected {} numbers", Vector::length()));
  }
  Vector vector{};
  for (int i = 0; i < Vector::length(); ++i) vector[i] = data.Items()[i].AsFloat();
  return vector;
}

Color ReadNamedColor(const Data& data) {
  if (const auto color = Color::Parse(data.AsText())) return *color;
  data.Fail(fmt::format("\"{}\" is no colour", data.AsText()));
}

}  // namespace

Description Description::Reading(const Data& map, const ReadContext& context) {
  // Null passes as a map without fields, so a record read from it keeps its values.
  if (!map.IsMap() && !map.IsNull()) map.Fail("expected a map of fields");
  Description description(Mode::Read);
  description.map_ = &map;
  description.taken_.resize(map.Items().size());
  description.context_ = context;
  return description;
}

Description Description::Calling(std::string_view method, const Argument& argument, bool dryRun) {
  Description description(Mode::Call);
  description.name_ = method;
  description.argument_ = &argument;
  description.dryRun_ = dryRun;
  return description;
}

Description Description::Locating(std::string_view field) {
  Description description(Mode::Locate);
  description.name_ = field;
  return description;
}

const Data* Description::Take(std::string_view name) {
  const Data* data = map_->Find(name);
  // Find points into the map's own items, so the distance from the first is the index: the third
  // item marks taken_[2]. The items must not move while the map is being read.
  if (data) taken_[static_cast<std::size_t>(data - map_->Items().data())] = true;
  return data;
}

void Description::RejectUnknownKeys(std::string_view owner) const {
  for (std::size_t i = 0; i < taken_.size(); ++i) {
    // Fails on the item, not the map, so that the message carries the item's own key and place.
    if (!taken_[i]) map_->Items()[i].Fail(fmt::format("{} has no such field", owner));
  }
}

void Read(const Data& data, bool& value, const ReadContext&) { value = data.AsBool(); }
void Read(const Data& data, int& value, const ReadContext&) { value = data.AsInt(); }
void Read(const Data& data, float& value, const ReadContext&) { value = data.AsFloat(); }
void Read(const Data& data, std::string& value, const ReadContext&) {
  value = data.IsNull() ? "" : data.AsText();
}
void Read(const Data& data, Vec2& value, const ReadContext&) { value = ReadVector<Vec2>(data); }
void Read(const Data& data, Vec3& value, const ReadContext&) { value = ReadVector<Vec3>(data); }
void Read(const Data& data, Vec4& value, const ReadContext&) { value = ReadVector<Vec4>(data); }
void Read(const Data& data, Data& value, const ReadContext&) { value = data; }

void Read(const Data& data, Quat& value, const ReadContext&) {
  // A single number is caught here, since ReadVector would spread it over all three angles.
  value = data.IsScalar() ? FromYaw(data.AsFloat()) : FromEuler(ReadVector<Vec3>(data));
}

void Read(const Data& data, Color& value, const ReadContext&) {
  if (data.IsScalar()) {
    value = ReadNamedColor(data);
  } else if (data.Items().size() == 2) {
    value = ReadNamedColor(data.Items()[0]).WithAlpha(data.Items()[1].AsFloat());
  } else {
    const Vec4 channels = ReadVector<Vec4>(data);
    value = {channels.x, channels.y, channels.z, channels.w};
  }
}

void Read(const Data& data, LayerMask& value, const ReadContext&) {
  value.bits = 0;
  for (const int layer : ReadAs<std::vector<int>>(data)) {
    // Checked before the shift, which is undefined from 32 up. [0, 3] gives 1 + 8 = 9, and a
    // repeated layer changes nothing.
    if (layer < 0 || layer > 31) data.Fail("layers go from 0 to 31");
    value.bits |= 1u << layer;
  }
}

}  // namespace fb
