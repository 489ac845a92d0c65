/*
 * Plays one film of the game's own as the ad and reports its course to the listeners. Initialize
 * has to succeed before Show can start anything; EveryFrame then notices that the player has
 * stopped and finishes the showing. The placement on screen is kept in showing_, and while that is
 * empty nothing counts as shown.
 */
#include "platform/ads/ads_client.h"

#include <algorithm>

#include "platform/render/video_player.h"
#include "platform/scene/persistent.h"

namespace fb {

void AdsClient::Describe(Description& d) {
  d.Field("filled", filled);
  d.Field("screen", screen);
  d.Field("player", player);
  d.Field("banner", banner);
  d.Method("Skip", this, &AdsClient::Skip);
}

void AdsClient::WhenCreated() { ClaimForRun(Instance, *this); }

template <class Event>
void AdsClient::Tell(Event event) {
  // Walks a copy, because a listener may add another one while it is being told.
  for (const Ref<AdsListener>& listener : std::vector(listeners_)) {
    if (listener) Guarded([&] { event(*listener); });
  }
}

void AdsClient::AddListener(Ref<AdsListener> listener) {
  // Adding a listener again moves it to the end, so it is still told once.
  std::erase_if(listeners_, [&](const Ref<AdsListener>& known) { return !known || known == listener; });
  listeners_.push_back(listener);
}

void AdsClient::Initialize(const std::string& gameId, bool /*testMode*/) {
  if (gameId.empty())
    return Tell([](AdsListener& listener) { listener.WhenAdError("There is no game identifier"); });
  // A repeated call announces nothing; a call without an identifier leaves the client
  // uninitialized.
  if (std::exchange(initialized_, true)) return;
  for (const std::string& placement : filled)
    Tell([&](AdsListener& listener) { listener.WhenAdReady(placement); });
}

bool AdsClient::IsReady(const std::string& placement) const {
  return initialized_ && showing_.empty() && std::ranges::find(filled, placement) != filled.end();
}

void AdsClient::Show(const std::string& placement) {
  // Also fails while another film runs, which goes on undisturbed.
  if (!IsReady(placement) || !player->clip) {
    return Tell([&](AdsListener& listener) { listener.WhenAdFinished(placement, AdResult::Failed); });
  }
  showing_ = placement;
  screen->SetActive(true);
  player->Play();
  Tell([&](AdsListener& listener) { listener.WhenAdStarted(placement); });
}

void AdsClient::ShowBanner(const std::string& placement) { banner->SetActive(IsReady(placement)); }

void AdsClient::EveryFrame() {
  if (!player->IsPlaying()) Finish(AdResult::Finished);
}

void AdsClient::Finish(AdResult result) {
  if (showing_.empty()) return;
  // Emptied before anyone is told, so that a listener can already show the next film from
  // WhenAdFinished.
  const std::string placement = std::exchange(showing_, {});
  screen->SetActive(false);
  Tell([&](AdsListener& listener) { listener.WhenAdFinished(placement, result); });
  Tell([&](AdsListener& listener) { listener.WhenAdReady(placement); });
}

}  // namespace fb
