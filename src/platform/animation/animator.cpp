/*
 * Plays clips by name, several at a time. playbacks_ is sorted by layer, and within a layer the
 * newest comes last, after those it replaces. Animate moves weights and times, writes object and
 * field tracks and sends events, while bones wait until matrices are asked for and poseStale_ is
 * set. Playbacks and queued_ point into states_, which is filled in one go and must not grow
 * afterwards. Events and callbacks may start or stop clips in the middle of a step; changes_ gives
 * that away.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/content_check.h"

namespace fb {
namespace {

// Begin drops the first playback when the list is this full, so it stays within the memory that
// MakeStates reserves.
constexpr std::size_t kMostPlaybacks = 6;

}  // namespace

void ClipState::Show(float seconds, float weight) const {
  for (const TrackBinding& binding : bindings) binding.Apply(seconds, weight);
}

float Animator::Playback::Time() const {
  if (IsRunning()) return state->time;
  // Only a fading loop goes round here: held at 2.5 with a length of 2, it shows 0.5.
  const bool goesRound = phase == Phase::FadingOut && state->wrap == WrapMode::Loop && state->Length() > 0;
  return goesRound ? std::fmod(heldTime, state->Length()) : heldTime;
}

void Animator::Playback::Hold(Phase next) {
  // Taken before the phase changes, because Time() reads the state's clock only while the phase is
  // Running.
  heldTime = Time();
  phase = next;
}

void Animator::Describe(Description& d) {
  d.Field("clips", clips);
  d.Field("defaultClip", defaultClip);
  d.Field("autoPlay", autoPlay);
  d.Field("unscaledTime", unscaledTime);
  d.Method("PlayDefault", this, &Animator::PlayDefault);
}

void Animator::Check(ContentCheck& check) const {
  if (autoPlay || !defaultClip.empty()) CheckClip(check, defaultClip);
  for (const auto& set : clips) {
    for (const Clip& clip : set->clips) {
      CheckTracks(check, clip);
      // A figure may be shown, as in the menu, without anything that answers its fighting events.
      if (set->bones.empty()) CheckClip(check, clip.name);
    }
  }
}

void Animator::CheckTracks(ContentCheck& check, const Clip& clip) const {
  for (const Track& track : clip.tracks) {
    // A negative bone marks a track that moves an object or field, found by name.
    if (track.bone >= 0) {
      check.Require(track.bone < std::ssize(Bones()),
                    fmt::format("clip \"{}\" is for another skeleton", clip.name));
    } else {
      check.Require(TrackBinding(track, Object()).IsBound(),
                    fmt::format("clip \"{}\" finds no \"{}\" {} {}", clip.name, track.object, track.component,
                                track.field));
    }
  }
}

void Animator::CheckClip(ContentCheck& check, std::string_view name,
                         std::initializer_list<std::string_view> events) const {
  const Clip* clip = Find(name);
  if (!clip) return check.Require(false, fmt::format("there is no clip \"{}\"", name));
  auto next = clip->events.begin();
  for (const std::string_view event : events) {
    // Each search goes on behind the last match, so other events may lie between. Asking for A, C
    // accepts A, B, C but not C, A. After a miss the rest are reported as well.
    next = std::ranges::find(next, clip->events.end(), event, &ClipEvent::name);
    check.Require(next != clip->events.end(),
                  fmt::format("clip \"{}\" lacks the event \"{}\" in its place", name, event));
    if (next != clip->events.end()) ++next;
  }
  for (const ClipEvent& event : clip->events) {
    check.Require(Object().Answers(event.name, Argument(event.argument)),
                  fmt::format("nothing answers the event \"{}\" of clip \"{}\"", event.name, name));
  }
}

// When two sets have a clip of the same name, the earlier set wins; State() searches in the same
// order.
const Clip* Animator::Find(std::string_view name) const {
  for (const auto& set : clips) {
    const auto found = std::ranges::find(set->clips, name, &Clip::name);
    if (found != set->clips.end()) return &*found;
  }
  return nullptr;
}

// The first set with bones provides the skeleton for all the sets.
std::span<const Bone> Animator::Bones() const {
  for (const auto& set : clips) {
    if (!set->bones.empty()) return set->bones;
  }
  return {};
}

void Animator::MakeStates() {
  playbacks_.reserve(kMostPlaybacks);
  for (Pose* pose : {&pose_, &lowerLayers_, &incoming_}) pose->Rest(Bones());
  matrices_.reserve(Bones().size());
  for (const auto& set : clips) {
    for (const Clip& clip : set->clips) {
      // The vector may still move its states here, since no pointer to one is kept until the loop
      // is over.
      ClipState& state = states_.emplace_back(ClipState{.clip = &clip, .wrap = clip.wrap});
      for (const Track& track : clip.tracks) {
        if (track.bone < 0) state.bindings.emplace_back(track, Object());
      }
    }
  }
}

ClipState& Animator::State(std::string_view name) {
  if (states_.empty()) MakeStates();
  for (ClipState& state : states_) {
    if (state.clip->name == name) return state;
  }
  if (!name.empty() && std::ranges::find(warnedOf_, name) == warnedOf_.end()) {
    Log::Warning("{} has no clip \"{}\"", Object().Path(), warnedOf_.emplace_back(name));
  }
  // Cleared on every miss, so that a speed or callback set on it by one caller does not reach the
  // next.
  return missing_ = {};
}

void Animator::WhenEnabled() {
  if (autoPlay) PlayDefault();
}

ClipState& Animator::CrossFade(std::string_view name, float seconds) {
  // A clip that is fading out or finished does not count as playing and starts again from its
  // beginning.
  return IsPlaying(name) ? State(name) : Restart(name, seconds);
}

ClipState& Animator::Restart(std::string_view name, float seconds) {
  ClipState& state = State(name);
  if (state.clip) Begin(state, seconds);
  return state;
}

/// False when nothing is left to fade from.
bool Animator::FadeOutLayer(int layer, bool fades) {
  // Stopped clips go from every layer, which is why nothing fades after Stop. Without a fade, the
  // layer's other clips go too.
  std::erase_if(playbacks_, [&](const Playback& old) {
    return old.phase == Playback::Phase::Stopped || (!fades && old.state->layer == layer);
  });
  bool any = false;
  for (Playback& old : playbacks_) {
    if (old.state->layer != layer) continue;
    // A finished clip keeps its phase and so its last time, but can still be faded from.
    if (old.IsRunning()) old.Hold(Playback::Phase::FadingOut);
    any = true;
  }
  return any;
}

void Animator::Begin(ClipState& state, float fadeSeconds) {
  const bool fades = FadeOutLayer(state.layer, fadeSeconds > 0);
  if (playbacks_.size() == kMostPlaybacks) playbacks_.erase(playbacks_.begin());
  // Sought after the erasing, which shifts the list. The place behind all of its own layer makes
  // the clip the current one there.
  const auto place =
      std::ranges::upper_bound(playbacks_, state.layer, {}, [](const Playback& p) { return p.state->layer; });
  // A fade of 0.25 seconds starts at weight 0 and gains 4 a second; without one the weight is 1
  // from the start.
  playbacks_.insert(place, {&state, 0, fades ? 0.0f : 1.0f, fades ? 1 / fadeSeconds : 0});
  state.time = 0;
  // A callback therefore has to be set after the clip is started, on the state that is returned.
  state.onEnd = nullptr;
  queued_ = nullptr;
  ++changes_;
  poseStale_ = true;
  // Now, or whatever it fades in would be drawn once in full.
  if (!fades) state.Show(0, 1);
}

// Holds one clip: a later name replaces it, a missing one changes nothing, and any start or Stop
// drops it. It waits for all layers, and a clip set to Loop or ClampForever does not finish by
// itself.
void Animator::Queue(std::string_view name) {
  if (State(name).clip) queued_ = &State(name);
}

void Animator::Stop() {
  // The playbacks stay in the list with their time and weight, which keeps the pose. No onEnd is
  // called.
  for (Playback& playback : playbacks_) playback.Hold(Playback::Phase::Stopped);
  queued_ = nullptr;
  ++changes_;
}

bool Animator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(playbacks_, [name](const Playback& playback) {
    return playback.IsRunning() && playback.state->clip->name == name;
  });
}

void Animator::SetWrapMode(WrapMode wrap) {
  if (states_.empty()) MakeStates();
  for (ClipState& state : states_) state.wrap = wrap;
}

void Animator::Sample(std::string_view name, float time) {
  ClipState& state = State(name);
  if (!state.clip) return;
  Stop();
  // A single stopped playback holds the time for the bones; the state's own clock is not touched.
  playbacks_.assign(1, {&state, time, 1, 0, Playback::Phase::Stopped});
  poseStale_ = true;
  state.Show(time, 1);
}

void Animator::Animate() {
  const float seconds = unscaledTime ? Time::kUnscaledDelta : Time::Delta();
  if (queued_ && std::ranges::none_of(playbacks_, &Playback::IsRunning)) Begin(*queued_, 0);
  AdvanceWeights(seconds);
  // Read after the queued clip has begun, because Begin counts as a change too.
  const unsigned changes = changes_;
  // An event may have rearranged the list, so the index is no longer good after a change.
  for (std::size_t i = 0; i < playbacks_.size() && changes == changes_; ++i) {
    if (playbacks_[i].IsRunning()) AdvanceRunning(playbacks_[i], seconds);
  }
}

void Animator::AdvanceWeights(float seconds) {
  for (Playback& playback : playbacks_) {
    if (playback.phase == Playback::Phase::Stopped) continue;
    // A clip that has finished at full weight no longer moves the bones, so they need no new pose.
    poseStale_ |= playback.phase != Playback::Phase::Finished || playback.weight < 1;
    playback.weight = Clamp01(playback.weight + playback.weightASecond * seconds);
    if (playback.phase == Playback::Phase::FadingOut) playback.heldTime += seconds * playback.state->speed;
  }
  // From the top down, a clip at full weight hides the one under it in its layer, which is
  // removed. The + 1 makes the next --over land on the same clip again, to compare it with what
  // now lies under it.
  for (auto over = playbacks_.end(); playbacks_.size() > 1 && --over != playbacks_.begin();) {
    const auto under = over - 1;
    if (over->weight == 1 && under->state->layer == over->state->layer) over = playbacks_.erase(under) + 1;
  }
}

void Animator::AdvanceRunning(Playback& playback, float seconds) {
  ClipState& state = *playback.state;
  const float length = state.Length();
  const bool loops = state.wrap == WrapMode::Loop && length > 0;
  float from = state.time, to = from + seconds * state.speed;
  state.time = loops ? std::fmod(to, length) : std::min(to, length);
  // ClampForever keeps running at its last frame, so its end counts only on the step that reaches
  // it.
  const bool ends = !loops && to >= length && (from < length || state.wrap != WrapMode::ClampForever);
  // Held before the events are sent, so that they find the clip no longer playing. From the first
  // event on, playback must not be used, as the list may have changed.
  if (ends && state.wrap != WrapMode::ClampForever) playback.Hold(Playback::Phase::Finished);
  // Full weight at the end leaves objects and fields at their final values even if the fade was
  // not over.
  state.Show(state.time, ends ? 1 : playback.weight);
  // With a length of 2, a step from 1.9 to 2.2 fires the end from 1.9, then the events from 0 to
  // 0.2. A step over several rounds fires the end for each.
  for (; loops && to >= length; from = 0, to -= length) {
    if (!FireEnd(state, from)) return;
  }
  ends ? FireEnd(state, from) : FireEvents(*state.clip, from, state.time, false);
}

/// Both are false when what they called has changed what is playing, or has put an end to the animator.
bool Animator::FireEvents(const Clip& clip, float from, float to, bool includeEnd) {
  const unsigned changes = changes_;
  for (const ClipEvent& event : clip.events) {
    // An event exactly at the end of a step is left to the next one, which starts there. At the
    // clip's end includeEnd sends it at once.
    if (event.time < from || (event.time >= to && !includeEnd)) continue;
    Object().Send(event.name, Argument(event.argument));
    if (changes != changes_ || IsGone() || IsLeavingWithScene()) return false;
  }
  return true;
}

bool Animator::FireEnd(const ClipState& state, float from) {
  const unsigned changes = changes_;
  if (!FireEvents(*state.clip, from, state.Length(), true)) return false;
  // A copy, because it may start the clip again.
  if (const auto callback = state.onEnd) callback();
  return changes == changes_ && !IsGone();
}

void Animator::PoseBones() {
  pose_.Rest(Bones());
  const Playback* previous = nullptr;
  for (const Playback& playback : playbacks_) {
    const ClipState& state = *playback.state;
    if (!previous || previous->state->layer != state.layer) {
      // What lies under the layer is kept, so that each of its clips is laid over that alone and
      // not over its neighbour. The layer's first clip is applied without its weight, and later
      // ones pull the pose towards themselves by theirs.
      lowerLayers_ = pose_;
      pose_.Apply(*state.clip, playback.Time(), state.blend);
    } else {
      incoming_ = lowerLayers_;
      incoming_.Apply(*state.clip, playback.Time(), state.blend);
      pose_.MoveTowards(incoming_, playback.weight);
    }
    previous = &playback;
  }
}

std::span<const Mat4> Animator::SkinMatrices() {
  // The returned span views matrices_, which a later call may rewrite.
  if (std::exchange(poseStale_, false)) {
    PoseBones();
    pose_.WriteSkinMatrices(Bones(), matrices_);
  }
  return matrices_;
}

std::vector<Mat4> Animator::SkinMatricesAt(std::string_view name, float time) const {
  const Clip* clip = Find(name);
  if (!clip) return {};
  Pose pose;
  pose.Rest(Bones());
  pose.Apply(*clip, time, BlendMode::Blend);
  std::vector<Mat4> matrices;
  pose.WriteSkinMatrices(Bones(), matrices);
  return matrices;
}

std::optional<Vec3> Animator::BonePosition(std::string_view name) {
  const std::span<const Bone> bones = Bones();
  const auto bone = std::ranges::find(bones, name, &Bone::name);
  if (bone == bones.end()) return std::nullopt;
  // A skin matrix includes the inverse bind, so undoing that leaves the bone's own matrix, with
  // its position in the last column.
  const Mat4 posed = SkinMatrices()[bone - bones.begin()] * glm::inverse(bone->inverseBind);
  return Vec3(posed[3]);
}

}  // namespace fb
