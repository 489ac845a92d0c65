/*
 * Reports a screen by a GET request with the app and screen added to the configured address. The
 * request runs as a sequence on the component that claimed the run, and a failure ends in a
 * warning.
 */
#include "platform/net/analytics.h"

#include <cctype>

#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/scene/persistent.h"

namespace fb {
namespace {

constexpr std::size_t kLongestAnswer = 1 << 16;

// Bytes other than letters, digits, '_' and '.' become percent codes: a space turns into %20.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    escaped += std::isalnum(c) || c == '_' || c == '.' ? std::string(1, static_cast<char>(c))
                                                       : fmt::format("%{:02X}", c);
  }
  return escaped;
}

// Takes the address by value because the coroutine outlives the call, and keeps the request in its
// own frame until the answer is in.
Sequence Send(std::string address) {
  const HttpRequest request = HttpRequest::Get(address, kLongestAnswer);
  co_await Completion(request);
  if (!request.Error().empty()) Log::Warning("A screen view was not reported: {}", request.Error());
}

}  // namespace

void AnalyticsClient::LogScreen(const std::string& screenName) {
  if (!current_ || current_->address.empty()) return;
  const char joint = current_->address.find('?') == std::string::npos ? '?' : '&';
  current_->Run(Send(fmt::format("{}{}hit=screenview&app={}&screen={}", current_->address, joint,
                                 Escaped(Device::Facts().appIdentifier), Escaped(screenName))));
}

void AnalyticsClient::WhenCreated() { ClaimForRun(current_, *this); }

}  // namespace fb
