/*
 * Passes the game's requests on to the shared AdsClient and pays out the reward for a finished
 * film. The button component mirrors the client's readiness on screen and learns results as a
 * listener.
 */
#include "services/ads/velmo_ads.h"

#include "game/progression/manager_player_pref.h"
#include "platform/math/number_text.h"
#include "platform/scene/persistent.h"
#include "platform/storage/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace fb {

void VelmoAdsControll::Describe(Description& d) {
  d.Field("gameId", gameId);
  d.Field("placementId", placementId);
  d.Field("placementIdBanner", placementIdBanner);
  d.Method("ShowBanner", this, &VelmoAdsControll::ShowBanner);
}

void VelmoAdsControll::WhenCreated() { ClaimForRun(m_instance, *this); }

void VelmoAdsControll::ShowAdFull() {
  if (AdsClient::Instance->IsReady()) return AdsClient::Instance->Show();
  Log::Info("Interstitial ad not ready at the moment! Please try again later!");
}

// ShowBanner may be called before the client is initialized, so this looks again every half second
// and shows the banner only then.
Sequence VelmoAdsControll::ShowBannerWhenInitialized() {
  while (!AdsClient::Instance->IsInitialized()) co_await Seconds(0.5f);
  AdsClient::Instance->ShowBanner(placementIdBanner);
}

void VelmoAdsButton::Describe(Description& d) {
  d.Field("m_txtcoin", m_txtcoin);
  d.Field("m_txtAvalible", m_txtAvalible);
  d.Field("gameId", gameId);
  d.Field("myPlacementId", myPlacementId);
}

void VelmoAdsButton::WhenStarted() {
  myButton = Object().Get<Button>();
  // Needs myButton, which the line before has set. The listener is added before Initialize so that
  // no event of the start-up is missed.
  ShowReadiness();
  myButton->onClick.Listen(*this, [this] { ShowRewardedVideo(); });
  AdsClient::Instance->AddListener({*this, *this});
  AdsClient::Instance->Initialize(gameId, false);
}

void VelmoAdsButton::ShowReadiness() {
  myButton->interactable = AdsClient::Instance->IsReady(myPlacementId);
  m_txtAvalible->Object().SetActive(!myButton->interactable);
}

void VelmoAdsButton::WhenAdFinished(const std::string& placement, AdResult result) {
  // Results for other placements arrive here too. Those, and a film that was not finished, pay
  // nothing.
  if (placement != myPlacementId || result != AdResult::Finished) return;
  m_txtcoin->text = NumberText(Settings::AddInt(ManagerPlayerPref::Gold, kReward));
}

}  // namespace fb
