#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

/// Decides between cross-promotion and the ads service. Lives for the whole run.
class ManagerAds : public Component {
 public:
  static inline Ref<ManagerAds> m_instance;
  static Ref<ManagerAds> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void WhenCreated() override;

  void ShowAdsFull();
  void CrossAds();
  void GetLoticationChina();
  void ShowBannerGoogle() {}
  void ShowBannerVelmo() {}

  /// The percentage of full-screen requests that go to cross-promotion.
  float m_percentShowCrossAds = 0;
  /// The geolocation service; empty asks nobody.
  std::string locationAddress;
};

}  // namespace fb
