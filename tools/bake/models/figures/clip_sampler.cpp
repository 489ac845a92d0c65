/*
 * Turns a motion into keyframe tracks by solving the rig at even steps of time, then letting the
 * tail and the smears, which depend on the past, change the stance before it is recorded. Stances
 * hold positions and rotations in the figure's space; Record makes them relative to the parent
 * bone. The dense tracks are thinned at the end. Sampled clips of one skeleton have their tracks
 * in the same order, and DropRestingTracks relies on that when it compares clips by index.
 */
#include "bake/models/figures/clip_sampler.h"

#include <algorithm>
#include <cmath>

namespace fb::bake {
namespace {

constexpr float kSamplesASecond = 60;
/// In metres, or in parts of a rotation (about half a degree).
constexpr float kTolerance = 0.004f;
constexpr Track::Channel kChannels[] = {Track::Channel::Position, Track::Channel::Rotation,
                                        Track::Channel::Scale};

/// Hair or a scarf streams away from where the figure is going.
void BlowTail(Stance& stance, const Motion& motion, const Rig& rig, float time) {
  constexpr float kLag = 0.1f;
  const int tail = rig.Bones().Find("tail");
  if (tail < 0) return;
  const Vec3 moved = stance[tail].position - rig.Solve(motion.At(time - kLag))[tail].position;
  const Vec3 drag = Inverse(stance[tail].rotation) * (moved / kLag + motion.Velocity()) * -0.4f;
  // A whole number of beats fits the clip, so the flutter is back at zero at its end and a loop
  // has no jump. A length of 0.8 s at 3 m/s gives 0.8 * 1.9 = 1.52, hence 2 beats.
  const float length = motion.Outline().length,
              beats = std::ceil(length * (0.4f + Length(motion.Velocity()) / 2));
  const float flutter = std::sin(2 * kPi * beats * time / length) * (0.05f + 0.12f * Length(drag));
  const Vec3 way = Normalized(Vec3(drag.x + flutter, drag.y + flutter - 1, std::min(drag.z, 0.f) - 0.25f));
  stance[tail].rotation *= LookRotation(Cross(kRight, -way), -way);
}

void DragSmears(Stance& stance, const Motion& motion, const Rig& rig, std::span<const Smear> smears,
                float time) {
  const float seconds = motion.SmearAt(time);
  if (seconds <= 0) return;
  for (const Smear& smear : smears) {
    const BonePose& now = stance[smear.weapon];
    for (std::size_t i = 0; i < smear.bones.size(); ++i) {
      // Three bones and 0.075 s show the weapon as it was 0.025, 0.05 and 0.075 s ago.
      const BonePose then = rig.Solve(motion.At(time - seconds * (i + 1) / smear.bones.size()))[smear.weapon];
      // The weapon hands its scale down.
      stance[smear.bones[i]] = {now.position + (then.position - now.position) / now.scale.y, then.rotation};
    }
  }
}

BonePose SeenFrom(const BonePose& parent, const BonePose& bone) {
  const Quat back = Inverse(parent.rotation);
  return {back * (bone.position - parent.position), Normalized(back * bone.rotation), bone.scale};
}

Vec4 ValueOf(const BonePose& pose, Track::Channel channel) {
  if (channel == Track::Channel::Rotation) return AsKey(pose.rotation);
  return {channel == Track::Channel::Position ? pose.position : pose.scale, 0};
}

void Record(Track& track, float time, const Stance& stance, const Skeleton& skeleton) {
  const int parent = skeleton.bones[track.bone].parent;
  const Vec4 value =
      ValueOf(SeenFrom(parent < 0 ? BonePose{} : stance[parent], stance[track.bone]), track.channel);
  // q and -q are the same rotation, but between keys of opposite sign IsStraight would see a jump,
  // and a plain blend would go the long way round.
  const bool flips = track.channel == Track::Channel::Rotation && !track.values.empty() &&
                     glm::dot(track.values.back(), value) < 0;
  track.times.push_back(time);
  track.values.push_back(flips ? -value : value);
}

bool IsStraight(const Track& track, std::size_t first, std::size_t last) {
  for (std::size_t i = first + 1; i < last; ++i) {
    // Samples are evenly spaced, so the share of the indices is also the share of the time.
    const Vec4 straight = Lerp(track.values[first], track.values[last], 1.f * (i - first) / (last - first));
    if (glm::distance(straight, track.values[i]) > kTolerance) return false;
  }
  return true;
}

Track Thinned(const Track& track) {
  Track thin{.channel = track.channel, .bone = track.bone};
  for (std::size_t i = 0, kept = 0; i < track.times.size(); ++i) {
    // The stretch from the last kept key to i is known to be straight; i is kept once going on to
    // i + 1 would break that. Samples of 0, 0, 0, 0.1 and 0.2 leave the first, the third and the
    // last.
    if (i > 0 && i + 1 < track.times.size() && IsStraight(track, kept, i + 1)) continue;
    thin.times.push_back(track.times[i]);
    thin.values.push_back(track.values[i]);
    kept = i;
  }
  return thin;
}

bool Rests(const Track& track, const Skeleton& skeleton) {
  const Vec4 rest = ValueOf(skeleton.bones[track.bone].rest, track.channel);
  return std::ranges::all_of(track.values,
                             [&](const Vec4& value) { return glm::distance(value, rest) < 1e-4f; });
}

}  // namespace

Clip SampleClip(const Motion& motion, const Rig& rig, std::span<const Smear> smears) {
  Clip clip = motion.Outline();
  for (int bone = 0; bone < std::ssize(rig.Bones().bones); ++bone) {
    for (const Track::Channel channel : kChannels) clip.tracks.push_back({.channel = channel, .bone = bone});
  }
  const int steps = static_cast<int>(std::ceil(clip.length * kSamplesASecond));
  for (int step = 0; step <= steps; ++step) {
    // Derived from the step and not summed up, so that the last sample falls on the clip's end. A
    // clip of 0.5 s has 30 steps and 31 samples.
    const float time = clip.length * (1.f * step / steps);
    Stance stance = rig.Solve(motion.At(time));
    BlowTail(stance, motion, rig, time);
    DragSmears(stance, motion, rig, smears, time);
    for (Track& track : clip.tracks) Record(track, time, stance, rig.Bones());
  }
  for (Track& track : clip.tracks) track = Thinned(track);
  return clip;
}

void DropRestingTracks(std::vector<Clip>& clips, const Skeleton& skeleton) {
  // Runs backwards because erasing shifts the later tracks down.
  for (std::size_t i = clips.empty() ? 0 : clips[0].tracks.size(); i-- > 0;) {
    if (!std::ranges::all_of(clips, [&](const Clip& clip) { return Rests(clip.tracks[i], skeleton); }))
      continue;
    for (Clip& clip : clips) clip.tracks.erase(clip.tracks.begin() + static_cast<int>(i));
  }
}

}  // namespace fb::bake
