#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

/// Reports which screen is shown. It lives for the whole run; without an address it sends nothing.
class AnalyticsClient : public Component {
 public:
  static void LogScreen(const std::string& screenName);

  void Describe(Description& d) override { d.Field("address", address); }
  void WhenCreated() override;

  std::string address;

 private:
  static inline Ref<AnalyticsClient> current_;
};

}  // namespace fb
