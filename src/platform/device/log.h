#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace fb {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

/// Lines below this level are not printed; listeners still get them.
void SetLevel(LogLevel level);
void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, format, fmt::make_format_args(args...));
}
void Exception(const std::exception& exception, std::string_view where);

}  // namespace Log

/// Receives every log line for as long as it lives.
class LogListener {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Receiver receiver);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Receiver receiver_;
};

}  // namespace fb
