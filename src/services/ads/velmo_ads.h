/*
 * Two components share the one AdsClient: the first serves full-screen ads and the banner, the
 * second ties a rewarded film to a button. Both initialize the client with their own gameId when
 * they start.
 */
#pragma once

#include <string>

#include "platform/ads/ads_client.h"

namespace fb {

class Button;
class Text;

/// The game's side of the ads service. The first one lives for the whole run.
class VelmoAdsControll : public Component {
 public:
  // Claimed in WhenCreated; before that, Instance() has nothing to give.
  static inline Ref<VelmoAdsControll> m_instance;
  static Ref<VelmoAdsControll> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override { AdsClient::Instance->Initialize(gameId, false); }

  void ShowAdFull();
  // Returns at once; the banner follows when the client is initialized.
  void ShowBanner() { Run(ShowBannerWhenInitialized()); }

  std::string gameId;
  std::string placementId = "video";
  std::string placementIdBanner = "Banner";
  int m_positionbanner = 0;

 private:
  Sequence ShowBannerWhenInitialized();
};

/// Pays gold for a film watched to its end.
class VelmoAdsButton : public Component, public AdsListener {
 public:
  // Gold added for each finished film.
  static constexpr int kReward = 1500;

  void Describe(Description& d) override;
  void WhenStarted() override;
  void EveryFrame() override { ShowReadiness(); }

  void ShowRewardedVideo() { AdsClient::Instance->Show(myPlacementId); }
  void WhenAdReady(const std::string&) override { ShowReadiness(); }
  void WhenAdFinished(const std::string& placement, AdResult result) override;

  Ref<Text> m_txtcoin;
  Ref<Text> m_txtAvalible;
  std::string gameId;
  Ref<Button> myButton;
  // Used to ask for readiness, to show the film and to recognise its result, so one change reaches
  // all three.
  std::string myPlacementId = "rewardedVideo";

 private:
  void ShowReadiness();
};

}  // namespace fb
