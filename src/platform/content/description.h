#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/data.h"
#include "platform/content/names.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

namespace fb {

class SceneObject;
struct Argument;

struct ReadContext {
  /// The object whose fields are read; references to other objects are looked up from it.
  SceneObject* origin = nullptr;
};

/// What a component or record shows to content. Its one `Describe` function names its fields and
/// methods; loading, overriding, messages, clip tracks and the baker's checks all walk through it:
///
///     void Lever::Describe(Description& d) {
///       d.Field("Delay", Delay);
///       d.Method("Pull", this, &Lever::Pull);
///     }
///
/// A field can be of any type with a `Read` overload. A method takes nothing or one argument of a type with
/// a `Convert` overload (see scene/message.h).
class Description {
 public:
  /// Fills the fields that the map names.
  static Description Reading(const Data& map, const ReadContext& context);
  /// Calls the named method, or with `dryRun` only finds out whether it could.
  static Description Calling(std::string_view method, const Argument& argument, bool dryRun = false);
  /// Finds a float, vector or colour field, for a clip to animate.
  static Description Locating(std::string_view field);

  template <class V>
  void Field(std::string_view name, V& value) {
    if (mode_ == Mode::Read) {
      if (const Data* data = Take(name)) Read(*data, value, context_);
    } else if (mode_ == Mode::Locate && name == name_) {
      located_ = FloatsOf(value);
    }
  }

  template <class Self, class Owner, class Result>
  void Method(std::string_view name, Self* self, Result (Owner::*method)()) {
    if (!IsCalled(name)) return;
    found_ = true;
    if (!dryRun_) static_cast<void>((self->*method)());
  }

  template <class Self, class Owner, class Result, class Parameter>
  void Method(std::string_view name, Self* self, Result (Owner::*method)(Parameter)) {
    if (!IsCalled(name)) return;
    using Value = std::remove_cvref_t<Parameter>;
    std::conditional_t<std::is_copy_constructible_v<Value>, Value, Value*> value{};
    found_ = Convert(*argument_, value);
    if (!found_ || dryRun_) return;
    if constexpr (std::is_copy_constructible_v<Value>) {
      static_cast<void>((self->*method)(value));
    } else {
      static_cast<void>((self->*method)(*value));
    }
  }

  /// After reading: throws ContentError for a key that no field took.
  void RejectUnknownKeys(std::string_view owner) const;
  bool FoundMethod() const { return found_; }
  std::span<float> Located() const { return located_; }

 private:
  enum class Mode { Read, Call, Locate };

  explicit Description(Mode mode) : mode_(mode) {}
  const Data* Take(std::string_view name);
  bool IsCalled(std::string_view name) const { return mode_ == Mode::Call && name == name_; }

  template <class V>
  static std::span<float> FloatsOf(V& value) {
    if constexpr (std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                  std::is_same_v<V, Color>) {
      return {reinterpret_cast<float*>(&value), sizeof(V) / sizeof(float)};
    }
    return {};
  }

  Mode mode_;
  const Data* map_ = nullptr;
  std::vector<bool> taken_;
  ReadContext context_;
  std::string_view name_;
  const Argument* argument_ = nullptr;
  bool dryRun_ = false;
  bool found_ = false;
  std::span<float> located_;
};

template <class T>
concept Described = requires(T& value, Description& description) {
  value.Describe(description);
};

// Each throws ContentError for a value of the wrong form.
void Read(const Data& data, bool& value, const ReadContext&);
void Read(const Data& data, int& value, const ReadContext&);
void Read(const Data& data, float& value, const ReadContext&);
void Read(const Data& data, std::string& value, const ReadContext&);
/// A list of numbers, or one number for every axis.
void Read(const Data& data, Vec2& value, const ReadContext&);
void Read(const Data& data, Vec3& value, const ReadContext&);
void Read(const Data& data, Vec4& value, const ReadContext&);
/// A yaw, or [pitch, yaw, roll].
void Read(const Data& data, Quat& value, const ReadContext&);
/// What Color::Parse takes, or [that, alpha], or [r, g, b, a].
void Read(const Data& data, Color& value, const ReadContext&);
/// A list of layer numbers.
void Read(const Data& data, LayerMask& value, const ReadContext&);
void Read(const Data& data, Data& value, const ReadContext&);

/// By the value's name.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Data& data, Enum& value, const ReadContext&) {
  const auto named = EnumFromName<Enum>(data.AsText());
  if (!named) data.Fail('"' + data.AsText() + "\" is no value of " + std::string(TypeName<Enum>()));
  value = *named;
}

/// From a map; fields that it leaves out keep their values.
template <Described Record>
void Read(const Data& data, Record& record, const ReadContext& context) {
  Description description = Description::Reading(data, context);
  record.Describe(description);
  description.RejectUnknownKeys(TypeName<Record>());
}

/// From a list; a single value stands for a list of one.
template <class Item>
void Read(const Data& data, std::vector<Item>& list, const ReadContext& context) {
  list.clear();
  if (data.IsNull()) return;
  if (!data.IsList()) return Read(data, list.emplace_back(), context);
  list.resize(data.Items().size());
  for (std::size_t i = 0; i < list.size(); ++i) Read(data.Items()[i], list[i], context);
}

template <class Item, std::size_t Size>
void Read(const Data& data, std::array<Item, Size>& list, const ReadContext& context) {
  if (!data.IsList() || data.Items().size() != Size) data.Fail("expected a list of " + std::to_string(Size));
  for (std::size_t i = 0; i < Size; ++i) Read(data.Items()[i], list[i], context);
}

template <class V>
V ReadAs(const Data& data) {
  V value{};
  Read(data, value, ReadContext{});
  return value;
}

}  // namespace fb
