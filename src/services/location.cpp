/*
 * Asks a geolocation service for JSON and passes the fields to a callback. GetLocation starts the
 * request on the host component, and Ask waits for it.
 */
#include "services/location.h"

#include "platform/net/http.h"

namespace fb {
namespace {

constexpr std::size_t kLongestAnswer = 64 << 10;

Sequence Ask(std::string address, Location::Callback callback) {
  const HttpRequest request = HttpRequest::Get(address, kLongestAnswer);
  while (!request.IsDone()) co_await Seconds(0.1f);
  if (request.IsNetworkError()) Log::Warning("Error While Sending: {}", request.Error());
  const auto data = Location::LocationData::FromJson(request.Body());
  // The data is a local of this sequence, so the callback must copy what it wants to keep. An
  // answer that cannot be parsed arrives as empty fields with false, not as null.
  callback(request.IsNetworkError() ? nullptr : &data, request.IsNetworkError());
}

}  // namespace

Location::LocationData Location::LocationData::FromJson(const std::string& json) try {
  const Data answer = Data::FromJson(json, "location");
  const auto text = [&answer](const char* key) {
    const Data* value = answer.Find(key);
    // A missing or nested value becomes an empty text, so the other fields survive.
    return value && value->IsScalar() ? value->AsText() : "";
  };
  return {text("status"), text("country"), text("countryCode"), text("region"), text("regionName"),
          text("city"),   text("zip"),     text("lat"),         text("lon"),    text("timezone"),
          text("isp"),    text("org"),     text("query")};
} catch (const ContentError&) {
  return {};
}

void Location::GetLocation(Component& host, const std::string& address, Callback callback) {
  // With an empty address the callback is not called at all.
  if (!address.empty()) host.Run(Ask(address + "/json", std::move(callback)));
}

}  // namespace fb
