#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/sequence.h"

namespace fb {

/// One HTTP request. It is sent at once, moves on a little every frame and is dropped with this object.
/// Only http and https are spoken, also after a redirect; an address without a scheme is https.
class HttpRequest {
 public:
  /// A longer body is an error.
  static HttpRequest Get(const std::string& address, std::size_t byteLimit);
  static HttpRequest Head(const std::string& address);
  /// The body goes straight into the file, which is removed unless the transfer succeeds.
  static HttpRequest Download(const std::string& address, const std::filesystem::path& file);

  HttpRequest(HttpRequest&&) noexcept;
  ~HttpRequest();

  bool IsDone() const;
  /// No whole answer came, as against an answer with an error status.
  bool IsNetworkError() const;
  /// Empty while all is well; an error status counts.
  std::string Error() const;
  long Status() const;
  const std::string& Body() const;
  /// Of the last answer; empty when it has none of that name.
  std::string Header(const char* name) const;
  std::int64_t DownloadedBytes() const;
  /// 0 to 1; 0 while the size is unknown.
  float Progress() const;

  struct Transfer;

 private:
  explicit HttpRequest(const std::string& address);

  std::unique_ptr<Transfer> transfer_;
};

/// Ends when the request is done.
Sequence Completion(const HttpRequest& request);

namespace Http {

/// A transfer that gets nothing for this long fails.
inline long stallSeconds = 20;

/// Once a frame. It never waits.
void Poll();

}  // namespace Http

}  // namespace fb
