/*
 * Turns text from content into typed arguments and bound handlers, and fires signals. Read splits
 * a line into object, method and argument and checks the binding at once, so a wrong name fails on
 * reading and not when the widget is used. Fire sends to the handlers first and then calls the
 * listeners that code has added.
 */
#include "platform/scene/message.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/scene/component.h"

namespace fb {
namespace {

template <class Number>
bool ConvertNumber(const std::string& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: for an int, "2.5" stops at the dot and is refused, as is an
  // empty text.
  return error == std::errc{} && end == text.data() + text.size();
}

std::string TakeWord(std::string_view& text) {
  const std::string word(text.substr(0, text.find(' ')));
  // After the last word the search gives npos; `min` then limits the cut to what is left, since
  // removing more is undefined.
  text.remove_prefix(std::min(text.find_first_not_of(' ', word.size()), text.size()));
  return word;
}

}  // namespace

bool Convert(const Argument& argument, bool& value) {
  value = argument.text == "true";
  return value || argument.text == "false";
}

bool Convert(const Argument& argument, int& value) { return ConvertNumber(argument.text, value); }
bool Convert(const Argument& argument, float& value) { return ConvertNumber(argument.text, value); }

bool Convert(const Argument& argument, std::string& value) {
  value = argument.text;
  return true;
}

void Read(const Data& data, Handler& handler, const ReadContext& context) {
  std::string_view text = data.AsText();
  const std::string target = TakeWord(text);
  handler.target = &ResolveObject(Data(target, data.Place()), context);
  handler.method = TakeWord(text);
  handler.argument = Argument(std::string(text));
  // The rest may name an object or be plain text; when no object is found, only the text is
  // passed. ResolveObject above has already refused a null origin.
  if (!text.empty()) handler.argument.object = LookUpObject(text, *context.origin);
  if (!handler.target->Answers(handler.method, handler.argument)) {
    data.Fail(fmt::format("\"{}\" has no method \"{}\" that takes \"{}\"", target, handler.method, text));
  }
}

void Signal::Listen(Component& owner, std::function<void()> listener) {
  // Entries whose owners are gone are dropped here, so they do not pile up as new listeners come.
  std::erase_if(listeners_, [](const auto& entry) { return !entry.first; });
  listeners_.emplace_back(&owner, std::move(listener));
}

void Signal::Fire() {
  for (const Handler& handler : handlers_) {
    if (handler.target) handler.target->Send(handler.method, handler.argument);
  }
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // A copy, reached by index, because a listener may call Listen and make the vector move its
    // entries while this one runs.
    const auto [owner, listener] = listeners_[i];
    if (owner) owner->Guarded(listener);
  }
}

}  // namespace fb
