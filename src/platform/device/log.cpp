/*
 * Formats a log line once and hands the same text to stderr and to the registered listeners. The
 * level set here gates stderr alone.
 */
#include "platform/device/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace fb {
namespace {

LogLevel printedFrom = LogLevel::Warning;
std::vector<const LogListener::Receiver*> receivers;

void Print(LogLevel level, std::string_view line) {
  static const auto logger = [] {
    auto made = spdlog::stderr_logger_mt("fiveblades");
    made->set_pattern("%v");
    return made;
  }();
  // Indexed by the level's number, so the order must match LogLevel.
  static constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
  logger->info("{}: {}", kLabels[static_cast<int>(level)], line);
}

}  // namespace

void Log::SetLevel(LogLevel level) { printedFrom = level; }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  // With nobody listening, a line below the level is dropped before the cost of formatting it.
  if (level < printedFrom && receivers.empty()) return;
  fmt::memory_buffer buffer;
  fmt::vformat_to(std::back_inserter(buffer), format, arguments);
  const std::string_view line(buffer.data(), buffer.size());
  if (level >= printedFrom) Print(level, line);
  for (const auto* receiver : receivers) (*receiver)(level, line);
}

void Log::Exception(const std::exception& exception, std::string_view where) {
  const char* what = exception.what();
  Write(LogLevel::Exception, "{} (in {})", fmt::make_format_args(what, where));
}

LogListener::LogListener(Receiver receiver) : receiver_(std::move(receiver)) {
  // The list holds the member's address, so a listener must stay in place until its destructor
  // takes the entry out; that is why it cannot be copied.
  receivers.push_back(&receiver_);
}

LogListener::~LogListener() { std::erase(receivers, &receiver_); }

}  // namespace fb
