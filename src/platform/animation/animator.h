#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "platform/animation/pose.h"
#include "platform/animation/track_binding.h"

namespace fb {

/// One clip of an animator and how it is played there.
struct ClipState {
  float Length() const { return clip ? clip->length : 0; }
  /// Moves the objects and fields of its tracks this far (0 to 1) to where they are at that time.
  void Show(float seconds, float weight) const;

  const Clip* clip = nullptr;
  float time = 0;
  float speed = 1;
  /// Clips replace only those of their own layer; higher layers lie over lower ones.
  int layer = 0;
  WrapMode wrap = WrapMode::Once;
  BlendMode blend = BlendMode::Blend;
  /// Called when the clip reaches its end, or goes round. Starting the clip again clears it.
  /// One that captures no more than two pointers takes nothing from the heap.
  std::function<void()> onEnd;
  std::vector<TrackBinding> bindings;
};

/// Plays clips by name on a skeleton and on the objects around it. Their events are sent to its object.
class Animator : public Component {
 public:
  static constexpr float kUsualFade = 0.3f;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;
  void Animate() override;

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  /// A missing clip is one warning, and has a state of length 0.
  ClipState& State(std::string_view name);
  float Length(std::string_view name) { return State(name).Length(); }

  /// At once and from its beginning.
  ClipState& Play(std::string_view name) { return Restart(name, 0); }
  void PlayDefault() { Play(defaultClip); }
  /// A clip that is already playing goes on.
  ClipState& CrossFade(std::string_view name, float seconds = kUsualFade);
  /// Cross-fades to the clip's beginning, also from itself.
  ClipState& Restart(std::string_view name, float seconds);
  /// Plays it when nothing else does any more.
  void Queue(std::string_view name);
  /// The pose stays, and the next clip starts without a fade.
  void Stop();
  bool IsPlaying(std::string_view name) const;
  void SetWrapMode(WrapMode wrap);
  /// Shows the clip as it is at that time, without playing it.
  void Sample(std::string_view name, float time);

  /// For each bone, from the model's space at rest to its space now. Bones are posed only when asked for.
  std::span<const Mat4> SkinMatrices();
  /// As SkinMatrices, with that clip alone shown at that time; what is shown stays as it is. None for a
  /// missing clip.
  std::vector<Mat4> SkinMatricesAt(std::string_view name, float time) const;
  /// Where the bone is now, in the model's space; none for a bone that the skeleton lacks.
  std::optional<Vec3> BonePosition(std::string_view name);

  /// Requires the clip, and these events in this order.
  void CheckClip(ContentCheck& check, std::string_view name,
                 std::initializer_list<std::string_view> events = {}) const;

  std::vector<Asset<ClipSet>> clips;
  std::string defaultClip;
  /// Plays the default clip whenever it is enabled.
  bool autoPlay = false;
  /// For widgets, which move while the game is paused.
  bool unscaledTime = false;

 private:
  /// A clip that has a say in the pose. The last of each layer is its current one; the others fade out.
  struct Playback {
    enum class Phase { Running, FadingOut, Finished, Stopped };

    ClipState* state;
    /// Of one that is no longer running; a running one keeps its time in its state.
    float heldTime = 0;
    float weight = 1;
    float weightASecond = 0;
    Phase phase = Phase::Running;

    bool IsRunning() const { return phase == Phase::Running; }
    float Time() const;
    void Hold(Phase next);
  };

  const Clip* Find(std::string_view name) const;
  void CheckTracks(ContentCheck& check, const Clip& clip) const;
  std::span<const Bone> Bones() const;
  void MakeStates();
  bool FadeOutLayer(int layer, bool fades);
  void Begin(ClipState& state, float fadeSeconds);
  void AdvanceWeights(float seconds);
  void AdvanceRunning(Playback& playback, float seconds);
  bool FireEvents(const Clip& clip, float from, float to, bool includeEnd);
  bool FireEnd(const ClipState& state, float from);
  void PoseBones();

  std::vector<ClipState> states_;
  ClipState missing_;
  std::vector<std::string> warnedOf_;
  std::vector<Playback> playbacks_;
  ClipState* queued_ = nullptr;
  /// Counts starts and stops, so that a step notices when an event has changed what is playing.
  unsigned changes_ = 0;
  Pose pose_, lowerLayers_, incoming_;
  std::vector<Mat4> matrices_;
  bool poseStale_ = true;
};

}  // namespace fb
