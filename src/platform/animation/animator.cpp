#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/content_check.h"

namespace fb {
namespace {

constexpr std::size_t kMostPlaybacks = 6;

void Blend(BonePose& pose, const Track& track, float time, float weight, BlendMode mode) {
  const Vec4 value = track.Sample(time);
  const bool adds = mode == BlendMode::Additive;
  if (track.channel == Track::Channel::Rotation) {
    const Quat sampled = AsRotation(value);
    pose.rotation =
        Lerp(pose.rotation, adds ? pose.rotation * Inverse(AsRotation(track.values[0])) * sampled : sampled,
             weight);
  } else {
    Vec3& vector = track.channel == Track::Channel::Position ? pose.position : pose.scale;
    vector = Lerp(vector, adds ? vector + Vec3(value - track.values[0]) : Vec3(value), weight);
  }
}

}  // namespace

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
      for (const Track& track : clip.tracks) {
        check.Require(track.bone >= 0 || TrackBinding(track, Object()).IsBound(),
                      fmt::format("clip \"{}\" finds no \"{}\" {} {}", clip.name, track.object,
                                  track.component, track.field));
      }
    }
  }
}

void Animator::CheckClip(ContentCheck& check, std::string_view name,
                         std::initializer_list<std::string_view> events) const {
  const Clip* clip = Find(name);
  if (!clip) return check.Require(false, fmt::format("there is no clip \"{}\"", name));
  auto next = clip->events.begin();
  for (const std::string_view event : events) {
    next = std::ranges::find(next, clip->events.end(), event, &ClipEvent::name);
    check.Require(next != clip->events.end(),
                  fmt::format("clip \"{}\" lacks the event \"{}\" in its place", name, event));
  }
  for (const ClipEvent& event : clip->events) {
    check.Require(Object().Answers(event.name, Argument(event.argument)),
                  fmt::format("nothing answers the event \"{}\" of clip \"{}\"", event.name, name));
  }
}

const Clip* Animator::Find(std::string_view name) const {
  for (const auto& set : clips) {
    const auto found = std::ranges::find(set->clips, name, &Clip::name);
    if (found != set->clips.end()) return &*found;
  }
  return nullptr;
}

void Animator::MakeStates() {
  playbacks_.reserve(kMostPlaybacks);
  for (const auto& set : clips) {
    for (const Clip& clip : set->clips) {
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
  return missing_ = {};
}

void Animator::WhenEnabled() {
  if (autoPlay) PlayDefault();
}

ClipState& Animator::CrossFade(std::string_view name, float seconds) {
  return IsPlaying(name) ? State(name) : Restart(name, seconds);
}

ClipState& Animator::Restart(std::string_view name, float seconds) {
  ClipState& state = State(name);
  if (state.clip) Begin(state, seconds);
  return state;
}

void Animator::Begin(ClipState& state, float fadeSeconds) {
  bool fades = false;
  for (Playback& old : playbacks_) {
    if (old.state->layer != state.layer) continue;
    fades = fadeSeconds > 0;
    if (old.phase == Playback::Phase::Running)
      old = {old.state, old.Time(), old.weight, old.weightASecond, Playback::Phase::FadingOut};
  }
  if (!fades) std::erase_if(playbacks_, [&](const Playback& old) { return old.state->layer == state.layer; });
  if (playbacks_.size() == kMostPlaybacks) playbacks_.erase(playbacks_.begin());
  const auto place =
      std::ranges::upper_bound(playbacks_, state.layer, {}, [](const Playback& p) { return p.state->layer; });
  playbacks_.insert(place, {&state, 0, fades ? 0.0f : 1.0f, fades ? 1 / fadeSeconds : 0});
  state.time = 0;
  state.onEnd = nullptr;
  queued_ = nullptr;
  ++changes_;
  poseStale_ = true;
}

void Animator::Queue(std::string_view name) {
  if (State(name).clip) queued_ = &State(name);
}

void Animator::Stop() {
  playbacks_.clear();
  queued_ = nullptr;
  ++changes_;
}

bool Animator::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(playbacks_, [name](const Playback& playback) {
    return playback.phase == Playback::Phase::Running && playback.state->clip->name == name;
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
  playbacks_.push_back({&state, time, 1, 0, Playback::Phase::Finished});
  for (const TrackBinding& binding : state.bindings) binding.Apply(time, 1);
  poseStale_ = true;
}

void Animator::Animate() {
  const float seconds = unscaledTime ? Time::kUnscaledDelta : Time::Delta();
  const auto runs = [](const Playback& playback) { return playback.phase == Playback::Phase::Running; };
  if (queued_ && std::ranges::none_of(playbacks_, runs)) Begin(*queued_, 0);
  AdvanceWeights(seconds);
  const unsigned changes = changes_;
  for (std::size_t i = 0; i < playbacks_.size() && changes == changes_; ++i) {
    if (runs(playbacks_[i])) AdvanceRunning(playbacks_[i], seconds);
  }
}

void Animator::AdvanceWeights(float seconds) {
  for (std::size_t i = 0; i < playbacks_.size(); ++i) {
    Playback& playback = playbacks_[i];
    poseStale_ |= playback.phase != Playback::Phase::Finished || playback.weight < 1;
    playback.weight = Clamp01(playback.weight + playback.weightASecond * seconds);
    if (playback.phase == Playback::Phase::FadingOut) playback.heldTime += seconds * playback.state->speed;
    for (; i > 0 && playbacks_[i].weight == 1 && playbacks_[i - 1].state->layer == playbacks_[i].state->layer;
         --i) {
      playbacks_.erase(playbacks_.begin() + static_cast<std::ptrdiff_t>(i) - 1);
    }
  }
}

void Animator::AdvanceRunning(Playback& playback, float seconds) {
  ClipState& state = *playback.state;
  const float length = state.Length(), from = state.time, to = from + seconds * state.speed;
  const bool loops = state.wrap == WrapMode::Loop && length > 0;
  const bool ends = to >= length && (from < length || state.wrap == WrapMode::Once);
  state.time = loops ? std::fmod(to, length) : std::min(to, length);
  if (ends && state.wrap == WrapMode::Once)
    playback = {&state, length, playback.weight, playback.weightASecond, Playback::Phase::Finished};
  const float weight = ends ? 1 : playback.weight;
  for (const TrackBinding& binding : state.bindings) binding.Apply(state.time, weight);
  if (!FireEvents(*state.clip, from, to, ends) || !ends) return;
  if (loops && !FireEvents(*state.clip, 0, state.time, false)) return;
  if (const auto callback = state.onEnd) callback();
}

/// False when an event has changed what is playing.
bool Animator::FireEvents(const Clip& clip, float from, float to, bool includeEnd) {
  const unsigned changes = changes_;
  for (const ClipEvent& event : clip.events) {
    if (event.time < from || (event.time >= std::min(to, clip.length) && !includeEnd)) continue;
    Object().Send(event.name, Argument(event.argument));
    if (changes != changes_) return false;
  }
  return true;
}

void Animator::PoseBones(const std::vector<Bone>& bones) {
  pose_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) pose_[i] = bones[i].rest;
  for (const Playback& playback : playbacks_) {
    const ClipState& state = *playback.state;
    const float time =
        state.wrap == WrapMode::Loop ? std::fmod(playback.Time(), state.Length()) : playback.Time();
    const float weight = &playback == playbacks_.data() ? 1 : playback.weight;
    for (const Track& track : state.clip->tracks) {
      if (track.bone >= 0) Blend(pose_[track.bone], track, time, weight, state.blend);
    }
  }
}

std::span<const Mat4> Animator::SkinMatrices() {
  if (clips.empty() || !std::exchange(poseStale_, false)) return matrices_;
  const std::vector<Bone>& bones = clips.front()->bones;
  PoseBones(bones);
  matrices_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Mat4 local = Compose(pose_[i].position, pose_[i].rotation, pose_[i].scale);
    matrices_[i] = bones[i].parent < 0 ? local : matrices_[bones[i].parent] * local;
  }
  for (std::size_t i = 0; i < bones.size(); ++i) matrices_[i] = matrices_[i] * bones[i].inverseBind;
  return matrices_;
}

}  // namespace fb
