#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

class VideoPlayer;

enum class AdResult { Finished, Skipped, Failed };

class AdsListener {
 public:
  virtual ~AdsListener() = default;

  virtual void WhenAdReady(const std::string& /*placement*/) {}
  virtual void WhenAdError(const std::string& /*message*/) {}
  virtual void WhenAdStarted(const std::string& /*placement*/) {}
  virtual void WhenAdFinished(const std::string& /*placement*/, AdResult /*result*/) {}
};

/// The ads service, provided from the game's own content. It lives for the whole run.
class AdsClient : public Component {
 public:
  static constexpr const char* kDefaultPlacement = "video";
  static inline Ref<AdsClient> Instance;

  void Describe(Description& d) override;
  void WhenCreated() override;
  void EveryFrame() override;

  void Initialize(const std::string& gameId, bool testMode);
  bool IsInitialized() const { return initialized_; }
  bool IsReady(const std::string& placement = kDefaultPlacement) const;
  void Show(const std::string& placement = kDefaultPlacement);
  void ShowBanner(const std::string& placement);
  void Skip() { Finish(AdResult::Skipped); }
  /// It is dropped when it is gone.
  void AddListener(Ref<AdsListener> listener);

  /// The placements that have something to show.
  std::vector<std::string> filled;
  /// Covers the screen while a film runs.
  Ref<SceneObject> screen;
  Ref<VideoPlayer> player;
  Ref<SceneObject> banner;

 private:
  void Finish(AdResult result);
  template <class Event>
  void Tell(Event event);

  bool initialized_ = false;
  std::string showing_;
  std::vector<Ref<AdsListener>> listeners_;
};

}  // namespace fb
