#pragma once

#include <string>
#include <type_traits>

namespace fb {

/// A class or an object of the Android runtime. On Linux the members that the game asks for are answered from
/// this machine; any other throws std::runtime_error.
class AndroidObject {
 public:
  /// The engine's class that knows the current activity, and the plug-in that restarts the app.
  static constexpr const char* kPlayerClass = "games.fiveblades.Player";
  static constexpr const char* kRestartClass = "games.fiveblades.RestartActivity";

  static AndroidObject Class(std::string name) { return AndroidObject(std::move(name)); }

  bool IsReachable() const;

  /// Calls a method, or reads a field; static when this is a class. The result is a text, an int or an
  /// object.
  template <class Result, class... Arguments>
  Result Call(const std::string& member, const Arguments&...) const {
    const std::string answer = Answer(member);
    if constexpr (std::is_same_v<Result, int>) {
      return std::stoi(answer);
    } else if constexpr (!std::is_void_v<Result>) {
      return Result(answer);
    }
  }
  template <class Result>
  Result Get(const std::string& field) const {
    return Call<Result>(field);
  }

 private:
  explicit AndroidObject(std::string type) : type_(std::move(type)) {}

  /// An object is answered by the name of its class: there is only one of each.
  std::string Answer(const std::string& member) const;

  std::string type_;
};

}  // namespace fb
