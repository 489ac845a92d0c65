#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/content/description.h"
#include "platform/scene/scene_object.h"

namespace fb {

/// What travels with a named message, a clip event or a widget's handler.
struct Argument {
  Argument() = default;
  Argument(SceneObject& target) : object(&target) {}
  explicit Argument(std::string written) : text(std::move(written)) {}

  /// A number, a truth value, a name or a text, as content wrote it.
  std::string text;
  Ref<SceneObject> object;
};

// The parameter types of methods. Each is false when the argument does not fit.
bool Convert(const Argument& argument, bool& value);
bool Convert(const Argument& argument, int& value);
bool Convert(const Argument& argument, float& value);
bool Convert(const Argument& argument, std::string& value);

template <class Enum>
requires std::is_enum_v<Enum>
bool Convert(const Argument& argument, Enum& value) {
  const auto named = EnumFromName<Enum>(argument.text);
  value = named.value_or(value);
  return named.has_value();
}

/// An object or one of its components, taken by reference.
template <class T>
bool Convert(const Argument& argument, T*& value) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    value = argument.object.Get();
  } else {
    value = argument.object ? argument.object->Get<T>().Get() : nullptr;
  }
  return value != nullptr;
}

/// The same, where having none is allowed.
template <class T>
bool Convert(const Argument& argument, Ref<T>& value) {
  T* target = nullptr;
  const bool found = Convert(argument, target);
  value = target;
  return found || argument.text.empty();
}

/// A method bound in content, written "<object> <method> [argument]": `Menu ShowPopup Options`.
/// Every object also answers `SetActive true|false`.
struct Handler {
  Ref<SceneObject> target;
  std::string method;
  Argument argument;
};
void Read(const Data& data, Handler& handler, const ReadContext& context);

/// What a widget calls when something happens to it: the handlers of content, then listeners of code.
class Signal {
 public:
  /// The listener goes with its owner.
  void Listen(Component& owner, std::function<void()> listener);
  void Fire();
  const std::vector<Handler>& Handlers() const { return handlers_; }

  friend void Read(const Data& data, Signal& signal, const ReadContext& context) {
    Read(data, signal.handlers_, context);
  }

 private:
  std::vector<Handler> handlers_;
  std::vector<std::pair<Ref<Component>, std::function<void()>>> listeners_;
};

}  // namespace fb
