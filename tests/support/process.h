#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fb::test {

/// A program that runs without a display and with both its outputs captured. It is ended with this object.
class Process {
 public:
  Process(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// False when it ends, or is silent for a minute, before it has printed the text.
  [[nodiscard]] bool Prints(const std::string& text);
  /// Waits for the end. A crash or a hang gives -1.
  int ExitCode();
  const std::string& Output() const { return output_; }

 private:
  bool ReadMore();

  pid_t id_ = 0;
  int pipe_ = -1;
  bool closed_ = false;
  std::string output_;
};

}  // namespace fb::test
