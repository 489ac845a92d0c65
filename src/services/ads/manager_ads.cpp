/*
 * Splits full-screen requests between cross-promotion and the ads service by a random draw, and
 * asks for the location once an instance has claimed its place.
 */
#include "services/ads/manager_ads.h"

#include "platform/math/random.h"
#include "platform/scene/persistent.h"
#include "services/ads/cross_ads.h"
#include "services/ads/velmo_ads.h"
#include "services/location.h"

namespace fb {

void ManagerAds::Describe(Description& d) {
  d.Field("m_percentShowCrossAds", m_percentShowCrossAds);
  d.Field("locationAddress", locationAddress);
}

void ManagerAds::WhenCreated() {
  if (ClaimForRun(m_instance, *this)) GetLoticationChina();
}

void ManagerAds::ShowAdsFull() {
  // With 30 percent set, a draw of 12 goes to cross-promotion and a draw of 45 to the ads service.
  m_percentShowCrossAds >= static_cast<float>(Random::Int(0, 100))
      ? CrossAds()
      : VelmoAdsControll::Instance()->ShowAdFull();
}

void ManagerAds::CrossAds() {
  // A second draw: 49 goes on to the banner, 50 does not.
  if (Random::Int(0, 100) < 50 && CrossAdsManager::Instance()) CrossAdsManager::Instance()->ShowBannerAds();
}

void ManagerAds::GetLoticationChina() {
  Location::GetLocation(*this, locationAddress, [](const Location::LocationData*, bool networkError) {
    if (networkError) Log::Error("You must be connected to internet");
  });
}

}  // namespace fb
